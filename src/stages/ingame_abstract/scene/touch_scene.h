#pragma once
// The tap layer of a battle stage (scene layer 3): an invisible image over the whole
// logical screen that turns taps on the battlefield into the game-wide "tap_start"
// (battle enabled and at least 0.1 s of game clock since the last accepted tap) and
// "tap_end" (every release, every reset).
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
}
namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::stages::ingame_abstract::scene {

class touch_scene : public platform::display_object_container {
 public:
  static constexpr double DIFF_TIME_MIN = 0.1;
  static constexpr const char* EVENT_TAP_START = "tap_start";
  static constexpr const char* EVENT_TAP_END = "tap_end";

  static std::shared_ptr<touch_scene> create();
  ~touch_scene() override;

  // Sends "tap_end", forgets the last tap and, with the build's automatic tap switch
  // on, (re)starts the automatic tap chain.
  bool reset();
  // A tap: accepted (and "tap_start" sent) while battle is enabled and the game clock
  // moved at least DIFF_TIME_MIN since the last accepted one.
  bool attack();
  void dispose() override;

  double last_touch_time() const { return last_touch_time_; }
  const std::shared_ptr<platform::image>& img_touch() const { return img_touch_; }

 protected:
  touch_scene();

 private:
  void on_touch(const platform::common_event& in_event);
  void start_auto_attack();

  std::shared_ptr<platform::image> img_touch_;
  std::unique_ptr<logic::util::timeout_obj> timeout_obj_;
  double last_touch_time_ = 0;
  platform::listener_handle touch_handle_;
};

}  // namespace vesk::stages::ingame_abstract::scene
