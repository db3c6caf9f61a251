/*
 * Builds a plain popup that can take the place of a registered kind, using that kind's own
 * settings. init either asks for the kind's atlas or builds the contents at once; init_contents
 * lays out background, title, notice and a confirm button that hides the popup through the
 * manager.
 */
#include "support/test_window.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::test {

using kit = ui::util::gpu::util;
using ui::popup::gpu::popup;
using ui::popup::gpu::popup_factory;
using ui::popup::gpu::popup_kind_info;
using ui::popup::gpu::popup_manager;

// The maker looks the kind up on each call and answers null for an id the factory does not know.
scoped_popup_maker test_window::make_kind_as_test_window(unsigned in_kind) {
  return scoped_popup_maker(in_kind, [](int in_id) -> std::shared_ptr<popup> {
    const auto* info = popup_factory::get_info(static_cast<unsigned>(in_id));
    return info ? platform::make_node<test_window>(*info, true) : nullptr;
  });
}

test_window::test_window(const popup_kind_info& in_info, bool in_is_auto_remove)
    : popup(static_cast<int>(in_info.id), in_is_auto_remove, in_info.need_bg, in_info.use_tween, in_info.bg_alpha),
      info_(in_info) {}

void test_window::init() {
  kit::set_origin_scale3(this);
  loading::loading_manager::getInstance().show_circle();
  // Contents are built here when the kind names no atlas or make_atlas answers false. When it
  // answers true, they are not built at this point.
  if (info_.atlas_file.empty() ||
      !make_atlas(std::string(info_.atlas_file), std::string(info_.atlas_folder), info_.atlas_use_base_url))
    init_contents();
}

void test_window::init_contents() {
  ++build_count_;
  init_group();
  auto bg = atlas_ && !atlas_->is_placeholder() ? atlas_->get_texture("bg") : nullptr;
  // Without a usable "bg" texture a plain 520 by 300 one is used. The layout follows the image's
  // size: at 520 wide the texts get 480 and the button starts at x = 173.5, y = 240.
  if (!bg) bg = kit::solid_texture(520, 300, 0x2E3142);
  img_bg_ = kit::init_img_using_texture(group_.get(), bg, 0, 0, -1, true);
  const float w = img_bg_->width();
  txt_title_ = kit::init_text(group_.get(), 20, 20, w - 40, 40, 22, 0xF2DB90,
                              common_lib::font::font_finder::getInstance().normal_font(), "center", "center");
  // A player's words only: the window's title and that it is not ready, never the
  // internal name of the kind.
  auto& texts = logic::lang::lang_manager::getInstance();
  kit::set_text(txt_title_.get(), texts.get_text_using_str("STAND_IN_TITLE"));
  auto* sub = kit::init_text(group_.get(), 20, 70, w - 40, 30, 18, 0xB1A280,
                             common_lib::font::font_finder::getInstance().normal_font(), "center", "center")
                  .get();
  kit::set_text(sub, texts.get_text_using_str("COMING_SOON"));
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_close_ = kit::init_text_btn(
      group_.get(), kit::solid_texture(173, 41, 0x4A6FA5), nullptr, true,
      [weak](const platform::common_event&) {
        auto self = std::static_pointer_cast<test_window>(weak.lock());
        // Only the first click asks the manager to hide; the weak pointer covers a popup already
        // released.
        if (!self || self->did_click_) return;
        self->did_click_ = true;
        popup_manager::getInstance().hide(static_cast<unsigned>(self->type()));
      },
      logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::CONFIRM), (w - 173) / 2,
      img_bg_->height() - 60, 0, 2, 173, 37, 22, 0xFFFFFF);
  complete_init();
}

bool test_window::show(const std::any& in_arg) {
  // An empty argument leaves the one from an earlier show in place.
  if (in_arg.has_value()) arg_ = in_arg;
  if (!popup::show()) return false;
  add_event();
  return true;
}

void test_window::dispose() {
  // The guard makes a second call harmless, and the popup's own controls are cleared before the
  // base is disposed.
  if (is_disposed()) return;
  btn_close_ = kit::clear_text_btn(btn_close_);
  txt_title_ = kit::clear_text(txt_title_);
  arg_.reset();
  popup::dispose();
}

}  // namespace vesk::test
