/*
 * Fills the shared one-button notice with fixed texts: the constructor hands them to the base, and
 * the first press plays the click sound and hides the notice.
 */
#include "ui/popups/ad_empty/ad_empty.h"

#include "logic/lang/lang_enum.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"

namespace vesk::ui::popups::ad_empty {

using logic::lang::lang_enum;

ad_empty::ad_empty(int in_type, bool in_is_auto_remove)
    : common_notice_abstract(in_type, in_is_auto_remove, popups_util::text(lang_enum::AD_FAIL_EMPTY),
                             popups_util::text(lang_enum::CONFIRM), "btn_yes") {}

void ad_empty::onClick() {
  // Set before the hide, so further taps neither repeat the sound nor hide again.
  if (did_click_) return;
  did_click_ = true;
  popups_util::play_click();
  hide(true);
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_AD_EMPTY, .make = make_window<ad_empty>, .layer = 16, .atlas_file = "common_popup",
                  .atlas_folder = "common_popup/", .atlas_use_base_url = true)

}  // namespace vesk::ui::popups::ad_empty
