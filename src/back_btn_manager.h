#pragma once
// Routes the back key (Escape on the desktop): the story popup, a running tutorial,
// the newest popup of the back-key stack, else the current screen's own answer.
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
