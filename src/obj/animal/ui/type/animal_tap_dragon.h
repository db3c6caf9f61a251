#pragma once
// The tap dragon (animal 0): attacks at once on every tap of the player on the field
// ("tap_start" of the game hub) and never by itself; its timed fireball fires from its
// own timer. Listens to the hub from its first addition until its disposal.
#include <vector>

#include "obj/animal/ui/animal.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::obj::animal::ui::type {

class animal_tap_dragon : public animal {
 public:
  static constexpr const char* EVENT_TAP_START = "tap_start";
  static constexpr const char* EVENT_TAP_END = "tap_end";
  static constexpr const char* EVENT_TAP_GAUGE_SHOW = "tap_gauge_show";
  static constexpr const char* EVENT_TAP_GAUGE_COMPLETE = "tap_gauge_complete";

  using animal::animal;

 protected:
  bool add_event() override;
  bool remove_event() override;

 private:
  void on_tap_start();

  std::vector<platform::listener_handle> hub_listeners_;
};

}  // namespace vesk::obj::animal::ui::type
