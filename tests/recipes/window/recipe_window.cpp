/*
 * Builds a small panel with a title and one confirm button, and registers it as a popup kind with
 * its maker and layer. The contents are made once in init, events are added when show succeeds,
 * and a tap on the button asks the popup manager to hide the window by its own type. Teardown
 * clears the button and the title before the base class disposes of the rest.
 */
#include "recipes/window/recipe_window.h"

#include "common_lib/font/font_finder.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "program_texts.h"
#include "recipes/recipe_ids.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::test::recipes {

using kit = ui::util::gpu::util;

// Its popup kind: every fact of the kind, here its maker and layer.
VESK_POPUP_WINDOW(POPUP_RECIPE_WINDOW, .make = make_window<recipe_window>, .layer = 7)

recipe_window::recipe_window(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

void recipe_window::init() {
  loading::loading_manager::getInstance().show_circle();
  init_contents();
}

void recipe_window::init_contents() {
  init_group();
  img_bg_ = kit::init_img_using_texture(group_.get(), kit::solid_texture(480, 260, 0x2E3142), 0, 0, -1, true);
  const float w = img_bg_->width();
  auto& texts = logic::lang::lang_manager::getInstance();
  txt_title_ = kit::init_text(group_.get(), 20, 20, w - 40, 40, 22, 0xF2DB90,
                              common_lib::font::font_finder::getInstance().normal_font(), "center", "center");
  kit::set_text(txt_title_.get(), texts.get_text(program_texts::RECIPE_WINDOW_TITLE));
  // The button belongs to the window and keeps the handler, so a shared pointer captured there
  // would form a cycle that keeps both alive.
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_close_ = kit::init_text_btn(
      group_.get(), kit::solid_texture(173, 41, 0x4A6FA5), nullptr, true,
      [weak](const platform::common_event&) {
        // The locked pointer also keeps the window alive until the handler returns, even if hiding
        // it drops the other owners.
        auto self = std::static_pointer_cast<recipe_window>(weak.lock());
        // Only the first tap gets through; later taps find did_click_ set and send no second hide.
        if (!self || self->did_click_) return;
        self->did_click_ = true;
        (void)ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(self->type()));
      },
      texts.get_text(logic::lang::lang_enum::CONFIRM), (w - 173) / 2, img_bg_->height() - 60, 0, 2, 173, 37, 22,
      0xFFFFFF);
  complete_init();
}

bool recipe_window::show(const std::any& in_arg) {
  // When the base refuses to show, no events are added and the caller gets false.
  if (!popup::show(in_arg)) return false;
  add_event();
  return true;
}

void recipe_window::dispose() {
  // A repeated call returns here, so the fields are cleared and the base is disposed only once.
  if (is_disposed()) return;
  btn_close_ = kit::clear_text_btn(btn_close_);
  txt_title_ = kit::clear_text(txt_title_);
  popup::dispose();
}

}  // namespace vesk::test::recipes
