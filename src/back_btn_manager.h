#pragma once
// Routes the back key (Escape on the desktop): the story popup, a running tutorial,
// the newest popup of the back-key stack, else the current screen's own answer. A question or
// message box on screen over the stack's newest popup takes the key instead (popup_manager::
// box_over_back_key), so the key never closes a window hidden beneath a box; over a box that stays
// with nothing of the stack beneath it, the screen's own answer opens over the box.
namespace vesk {

class back_btn_manager {
 public:
  static back_btn_manager& getInstance();
  // The result of the action taken.
  bool touch_back_btn();

 private:
  back_btn_manager() = default;
};

}  // namespace vesk
