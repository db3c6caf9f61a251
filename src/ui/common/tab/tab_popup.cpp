/*
 * Builds the frame pieces of a tabbed popup on its group and routes their input. Presses on either
 * close button go to the virtual on_close, and the tab list's selections go to the virtual
 * on_select, so a kind changes behaviour by overriding these. The callbacks hold the popup weakly,
 * because it owns the buttons and the listener handle that lead back to it.
 */
#include "ui/common/tab/tab_popup.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/common/close_once.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common::tab {

namespace {
using kit = util::gpu::util;
using texts = popups::popups_util;
}  // namespace

tab_popup_base::tab_popup_base(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

tab_popup_base::~tab_popup_base() = default;

// any_cast matches the stored type exactly, hence one attempt for each kind. Fractions are cut
// toward zero, so 2.9 gives tab 2, and a NaN or infinite double gives -1.
int tab_popup_base::tab_of(const std::any& in_arg) {
  if (const int* i = std::any_cast<int>(&in_arg)) return *i;
  if (const unsigned* u = std::any_cast<unsigned>(&in_arg)) return static_cast<int>(*u);
  if (const double* d = std::any_cast<double>(&in_arg)) return std::isfinite(*d) ? static_cast<int>(*d) : -1;
  if (const auto* j = std::any_cast<nlohmann::json>(&in_arg); j && j->is_number())
    return static_cast<int>(j->get<double>());
  return -1;
}

void tab_popup_base::add_title(double in_width, const std::string& in_text, const title_style& in_style) {
  // Without a width of its own the title keeps the same margin on both sides: a 600 px popup with
  // x 20 leaves 560 px.
  const double width = in_style.width > 0 ? in_style.width : in_width - 2 * in_style.x;
  txt_title_ = kit::init_text(group_.get(), in_style.x, in_style.y, width, in_style.height, in_style.size,
                              in_style.color, texts::font(), in_style.align, "center");
  if (txt_title_ && in_style.outlined) txt_title_->set_outline(2, 0x000000);
  kit::set_text(txt_title_.get(), in_text);
}

void tab_popup_base::add_close(double in_x, double in_y) {
  std::weak_ptr<tab_popup_base> weak = self<tab_popup_base>();
  btn_close_ = kit::init_btn_using_texture(
      group_.get(), texts::common_texture("btn/btn_close6_24"), nullptr,
      platform::weak_call(weak, [](tab_popup_base& in_self, const platform::common_event&) { in_self.on_close(); }),
      in_x, in_y, true);
  // A button that comes out with no width could not be pressed, so it gets a 40 by 40 area.
  if (btn_close_ && btn_close_->width() < 1) {
    btn_close_->set_width(40);
    btn_close_->set_height(40);
  }
}

void tab_popup_base::add_text_close(double in_x, double in_y) {
  auto tex = texts::common_texture("btn/btn_close6_24");
  // Without the picture no button is made, and btn_text_close_ stays null.
  if (!tex) return;
  std::weak_ptr<tab_popup_base> weak = self<tab_popup_base>();
  btn_text_close_ = kit::init_text_btn(
      group_.get(), tex, nullptr, true,
      platform::weak_call(weak, [](tab_popup_base& in_self, const platform::common_event&) { in_self.on_close(); }), "",
      in_x, in_y, 0, 0, 0, 0, 1, 0xFFFFFF);
  texts::fit_placeholder(btn_text_close_->btn().get(), atlas_, 56, 56);
}

// There is one handle, so listening again replaces the earlier listener. An event whose payload is
// not an int is ignored.
void tab_popup_base::listen_tabs(platform::event_dispatcher& in_tabs, const std::string& in_event) {
  std::weak_ptr<tab_popup_base> weak = self<tab_popup_base>();
  tab_listener_ = platform::listen(
      in_tabs, in_event, platform::weak_call(weak, [](tab_popup_base& in_self, const platform::common_event& in_e) {
        if (const int* t = in_e.get<int>()) in_self.on_select(*t);
      }));
}

bool tab_popup_base::on_close() { return close_once(*this, did_click_); }

void tab_popup_base::dispose() {
  if (is_disposed()) return;
  // Released first, so that no selection reaches on_select while the parts below are being
  // cleared.
  tab_listener_.reset();
  txt_title_ = kit::clear_text(txt_title_);
  btn_close_ = kit::clear_btn(btn_close_);
  btn_text_close_ = kit::clear_text_btn(btn_text_close_);
  popup::dispose();
}

}  // namespace vesk::ui::common::tab
