/*
 * Shows the update notice by building on common_notice_abstract and adding a close button governed
 * by one flag. init_contents and on_show both apply is_show_close_ to the button, so the flag
 * takes effect whether set_arg ran before or after the button was made. click_close checks the
 * same flag before it hides the window.
 */
#include "ui/popups/update_confirm/update_confirm.h"

#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "platform/display/button.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/option/option_links.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::update_confirm {

using kit = ui::util::gpu::util;
using logic::lang::lang_enum;

update_confirm::update_confirm(int in_type, bool in_is_auto_remove)
    : common_notice_abstract(in_type, in_is_auto_remove, popups_util::text(lang_enum::UPDATE_DESC),
                             popups_util::text(lang_enum::UPDATE), "btn_no") {}

void update_confirm::init_contents() {
  common_notice_abstract::init_contents();
  // The window owns the button, so a strong pointer in the button's handler would form a cycle and
  // keep both alive.
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_close_ = kit::init_btn_using_texture(
      group_.get(), popups_util::common_texture("btn/btn_close6_24"), nullptr,
      [weak](const platform::common_event&) {
        if (auto self = std::static_pointer_cast<update_confirm>(weak.lock())) self->click_close();
      },
      364, -19, true);
  if (btn_close_) btn_close_->set_visible(is_show_close_);
}

void update_confirm::set_arg(const std::any& in_arg) {
  // The pointer form of any_cast gives null for an empty argument or any other type, even int; the
  // flag then keeps its earlier value.
  if (const bool* b = std::any_cast<bool>(&in_arg)) is_show_close_ = *b;
}

void update_confirm::on_show() {
  if (btn_close_) btn_close_->set_visible(is_show_close_);
  remove_click_event();
}

void update_confirm::onClick() {
  logic::game::game_manager::getInstance().show_webpage(option::option_links::review_url());
}

void update_confirm::click_close() {
  if (did_click_ || !is_show_close_) return;
  did_click_ = true;
  popups_util::play_click();
  hide(true);
}

void update_confirm::dispose() {
  if (is_disposed()) return;
  btn_close_ = kit::clear_btn(btn_close_);
  common_notice_abstract::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_UPDATE_CONFIRM, .make = make_window<update_confirm>, .layer = 18, .atlas_file = "common_popup",
                  .atlas_folder = "common_popup/", .atlas_use_base_url = true, .back_key = popup_back_key::never)

}  // namespace vesk::ui::popups::update_confirm
