#pragma once
// A reward drop on the battle field: a picture that falls or arcs out of its source,
// lands, and is picked up once (by a tap, by itself after landing for gold and star
// stones, or by the stage's collect-all), flying off and sending "event_complete".
// A drop grants nothing: the stage booked its value when it made the drop.
// Durations are divided by the game speed when they start and run on the real-time clock.
#include <cstdint>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::obj::reward::ui::item {

class reward_abstract : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_COMPLETE = "event_complete";

  ~reward_abstract() override;

  // Starts the pickup flight after in_delay seconds (already scaled); false when the
  // pickup has started before.
  virtual bool touch_reward(double in_delay);
  virtual bool alpha_ani();
  // A straight fall to the destination y, or an arc that lands at the destination y.
  virtual bool move_to(double in_dest_x, double in_dest_y, bool in_is_linear_move, double in_delay);
  virtual bool reset();
  virtual bool set_info(int32_t in_index, double in_value);
  virtual bool show();
  virtual bool hide();
  void dispose() override;
  // Builds the picture and starts listening for touches; the factory calls it once.
  void setup();

  int32_t type() const { return type_; }
  int32_t index() const { return index_; }
  double value() const { return value_; }
  bool is_tweening() const { return is_tweening_; }
  bool is_hiding() const { return is_hiding_; }

 protected:
  reward_abstract(int32_t in_type, int32_t in_index, double in_value);
  // Builds the picture (once, from setup()).
  virtual void init() {}
  virtual void add_event();
  virtual void remove_event();
  virtual void on_touch(const platform::common_event& in_event);
  // The pickup flight: a rise by default; kinds with a counter or slot fly there.
  virtual void hide_effect(double in_delay);
  void hide_effect_move(double in_delay, double in_x, double in_y);
  // What happens when the flight ends, before "event_complete" (sounds, shakes).
  virtual void on_complete_hide_effect() {}
  // The landing hook: gold and star stones collect themselves 1 s later.
  virtual void on_complete_move() {}
  virtual void show_notice() {}
  void kill_tween();
  void collect_later();
  static double speed_divide(double in_seconds);

  int32_t type_;
  int32_t index_;
  double value_;
  bool is_hiding_ = false;
  bool is_tweening_ = false;
  bool is_listening_ = false;
  std::unique_ptr<::vesk::logic::util::timeout_obj> timer_;
  uint64_t touch_listener_ = 0;

 private:
  void finish_flight();
};

}  // namespace vesk::obj::reward::ui::item
