#pragma once
// The base of the damage texts: shown at full opacity, it runs its motion on the real-
// time animation clock (the game speed does not touch it) from the first step on every
// show; hiding stops the motion.
#include <memory>

#include "obj/effect/ui/effect_abstract.h"
#include "platform/display/animatable.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::obj::effect::ui::damage_effect {

class damage_effect : public effect_abstract, public platform::animatable {
 public:
  void show(double in_delay) override;
  void hide() override;
  void advance_time(double in_seconds) override;
  bool set_pos(double in_x, double in_y);
  void dispose() override;
  double origin_x() const { return origin_x_; }
  double origin_y() const { return origin_y_; }
  // Seconds since the motion started.
  double age() const { return time_; }

 protected:
  using effect_abstract::effect_abstract;
  // Starts the motion (the base has none).
  virtual void start_ani();
  // Places the effect for the motion's time; false once the motion is over.
  virtual bool apply(double in_time) {
    (void)in_time;
    return false;
  }
  // The 200 x 100 text of the texts: bold outlined font, centred, shrunk to fit.
  std::shared_ptr<platform::text_field> add_text(float in_size);
  // A number for its text: in_whole (already rounded) held to what a long long holds, so
  // that an amount past it (an opponent of tampered stats) shows the largest number
  // instead of a cast's undefined result; not-a-number shows 0.
  static long long text_number(double in_whole);
  void start_motion();
  void stop_motion();

  double origin_x_ = 0, origin_y_ = 0;
  double time_ = 0;
  bool is_moving_ = false;
};

}  // namespace vesk::obj::effect::ui::damage_effect
