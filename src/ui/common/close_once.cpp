/*
 * Takes a close press once per flag and hides the window. The caller keeps the flag and must clear
 * it before another press can count.
 */
#include "ui/common/close_once.h"

#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"

namespace vesk::ui::common {

bool close_once(popup::gpu::popup& in_window, bool& io_did_click) {
  if (io_did_click || in_window.is_disposed()) return false;
  // Set before the sound and the hide, so a press arriving during either is refused.
  io_did_click = true;
  popups::popups_util::play_click();
  (void)popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(in_window.type()));
  return true;
}

bool hide_once(popup::gpu::popup& in_window, bool& io_did_click) {
  if (io_did_click || in_window.is_disposed()) return false;
  io_did_click = true;
  popups::popups_util::play_click();
  (void)in_window.hide(true);
  return true;
}

}  // namespace vesk::ui::common
