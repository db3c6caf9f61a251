#pragma once
// One spear of the spear rain: a picture drawn by code that falls slanted toward its
// landing line, stays stuck there for a moment and then fades out. It sends
// "state_change" when it lands and when it has gone; advanced by battle time.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::obj::skill_obj::item::type_one_sprite {

class spear_item : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_STATE_CHANGE = "state_change";
  static constexpr double FALL_SPEED = 600;  // px per second
  static constexpr double SLANT = 0.25;      // horizontal px per vertical px
  static constexpr double STAY_SECONDS = 0.3;
  static constexpr double FADE_SECONDS = 0.2;
  static constexpr float WIDTH = 8;
  static constexpr float HEIGHT = 90;

  static std::shared_ptr<spear_item> create(double in_x, double in_y, double in_landing_y, int in_dir);
  // Game seconds.
  void update(double in_elapsed);
  bool is_stop() const { return state_ >= STATE_STOP; }
  bool is_hide() const { return state_ == STATE_HIDE; }

  spear_item(double in_x, double in_y, double in_landing_y, int in_dir);

 private:
  enum state { STATE_FALL = 0, STATE_STOP = 1, STATE_HIDE = 2 };
  void set_state(state in_state);

  double landing_y_;
  double dir_sign_;
  double stay_ = 0;
  state state_ = STATE_FALL;
};

}  // namespace vesk::obj::skill_obj::item::type_one_sprite
