/*
 * Loads a window's atlas, builds its frame and buttons and closes it on a press. After init has
 * asked for the atlas, the derived window's init_contents calls build_frame and the button
 * helpers, which draw on the shared group_ and atlas_. The window holds its buttons, so their
 * callbacks refer back to it weakly; a strong reference would keep the two alive through each
 * other.
 */
#include "ui/common/framed_popup.h"

#include <utility>

#include "loading/loading_manager.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/screen_kit.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
constexpr double CLOSE_SIZE = 40;
}

framed_popup::framed_popup(int in_type, bool in_is_auto_remove, std::string in_atlas_file, std::string in_atlas_folder,
                           bool in_use_base_url)
    : popup(in_type, in_is_auto_remove, true, true),
      atlas_file_(std::move(in_atlas_file)),
      atlas_folder_(std::move(in_atlas_folder)),
      use_base_url_(in_use_base_url) {}

void framed_popup::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  // On false the contents are built within this same call, so init_contents can run before init
  // returns.
  if (!make_atlas(atlas_file_, atlas_folder_, use_base_url_)) init_contents();
}

void framed_popup::build_frame(double in_width, double in_height, const std::string& in_title) {
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, in_width, in_height);
  txt_title_ = kit::init_text(g, 20, 12, in_width - 40, 40, 24, 0xF2DB90, texts::font(), "center", "center");
  kit::set_text(txt_title_.get(), in_title);
  std::weak_ptr<framed_popup> weak = self<framed_popup>();
  btn_close_ = kit::init_btn_using_texture(
      g, texts::common_texture("btn/btn_close6_24"), nullptr,
      [weak](const platform::common_event&) {
        // The lock fails once the window is gone, and the press then does nothing.
        if (auto s = weak.lock()) s->close();
      },
      in_width - CLOSE_SIZE - 12, 12, true);
  // A width below 1 means the button has no picture size to go by, so it gets 40 by 40 before it
  // is fitted into the corner.
  if (btn_close_ && btn_close_->width() < 1) {
    btn_close_->set_width(CLOSE_SIZE);
    btn_close_->set_height(CLOSE_SIZE);
  }
  // Inside the frame's top right corner whatever the picture's size.
  screen_kit::fit_close(btn_close_.get(), in_width - 12, 12);
}

std::shared_ptr<platform::button> framed_popup::make_btn(const std::string& in_texture, const std::string& in_caption,
                                                         double in_x, double in_y, double in_width, double in_height,
                                                         std::function<void()> in_fn) {
  auto btn = kit::init_btn(
      group_.get(), atlas_, in_texture, "", [fn = std::move(in_fn)](const platform::common_event&) { fn(); }, in_x,
      in_y, true);
  // Callers can get null here and must check before using the button.
  if (!btn) return nullptr;
  texts::fit_placeholder(btn.get(), atlas_, in_width, in_height);
  if (!in_caption.empty()) {
    btn->set_text(in_caption, texts::font(), 20, 0xFFFFFF);
    // A stand-in face is stretched to the nominal size; the caption keeps its own scale.
    if (auto label = btn->label(); label && btn->scale_x() > 0 && btn->scale_y() > 0) {
      // The label inherits the button's scale, so the inverse cancels it: a face stretched by 2
      // gives the label 0.5, and the text is drawn at 1. The box can then be given in the nominal
      // size. The check for scales above 0 keeps the division valid.
      label->set_scale_x(1 / btn->scale_x());
      label->set_scale_y(1 / btn->scale_y());
      label->set_box(static_cast<float>(in_width), static_cast<float>(in_height));
      label->set_position(0, 0);
    }
  }
  return btn;
}

void framed_popup::close() {
  if (did_click_ || is_disposed()) return;
  // Set before the hide, so a second press during the fade finds it and returns.
  did_click_ = true;
  texts::play_click();
  ::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
}

void framed_popup::dispose() {
  if (is_disposed()) return;
  btn_close_ = kit::clear_btn(btn_close_);
  txt_title_ = kit::clear_text(txt_title_);
  popup::dispose();
}

}  // namespace vesk::ui::common
