#pragma once
// States of the alpha tweens (popups read them through popup::tween_state).
namespace vesk::ui::tween {

struct tween_enum {
  static constexpr unsigned STATE_STOP = 0;
  static constexpr unsigned STATE_PLAYING = 1;  // blinking
  static constexpr unsigned STATE_PLAYING_SHOW = 2;
  static constexpr unsigned STATE_PLAYING_HIDE = 3;
};

}  // namespace vesk::ui::tween
