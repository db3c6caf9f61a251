#pragma once
// The close button's press on a window: taken once (io_did_click guards against a second
// press while the window fades out), with the click sound, the window hidden through the
// popup manager. False when the press was already taken or the window is gone.
namespace vesk::ui::popup::gpu {
class popup;
}

namespace vesk::ui::common {

bool close_once(popup::gpu::popup& in_window, bool& io_did_click);
// The same press for a window that hides itself instead: its own hide, with the tween,
// while the popup manager's record of the shown windows is left as it is.
bool hide_once(popup::gpu::popup& in_window, bool& io_did_click);

}  // namespace vesk::ui::common
