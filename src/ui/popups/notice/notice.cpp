/*
 * Adds one option to the base toast: set_info reads whether the band is wanted, and refresh
 * applies it once the base has accepted the message.
 */
#include "ui/popups/notice/notice.h"

#include <nlohmann/json.hpp>

#include "logic/notice/notice_manager.h"
#include "platform/display/image.h"
#include "ui/popup/gpu/popup_kind_registry.h"

namespace vesk::ui::popups::notice {

void notice::set_info(const nlohmann::json& in_arg) {
  notice_abstract::set_info(in_arg);
  auto it = in_arg.find(logic::notice::notice_manager::KEY_IS_SHOW_BG);
  // Only a boolean false hides the band; a missing key, 0 or the string "false" leaves it visible.
  is_show_bg_ = it == in_arg.end() || !it->is_boolean() || it->get<bool>();
}

bool notice::refresh() {
  if (!notice_abstract::refresh()) return false;
  if (img_bg_) img_bg_->set_visible(is_show_bg_);
  return true;
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_NOTICE, .make = make_window<notice>, .layer = 18, .need_bg = false, .bg_alpha = 0.0,
                  .back_key = popup_back_key::never, .holds_pause = false)

}  // namespace vesk::ui::popups::notice
