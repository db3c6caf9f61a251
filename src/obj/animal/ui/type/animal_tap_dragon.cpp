/*
 * Turns taps announced by the game hub into immediate attacks. The base class's event set-up and
 * tear-down are extended with a list of hub listener handles, filled in add_event and emptied in
 * remove_event.
 */
#include "obj/animal/ui/type/animal_tap_dragon.h"

#include "logic/game/game_manager.h"

namespace vesk::obj::animal::ui::type {

bool animal_tap_dragon::add_event() {
  const bool added = animal::add_event();
  // Old handles go before new ones are stored, so a repeated call does not leave two sets that
  // would attack twice per tap.
  hub_listeners_.clear();
  auto& hub = ::vesk::logic::game::game_manager::getInstance();
  hub_listeners_.push_back(
      platform::listen(hub, EVENT_TAP_START, [this](const platform::common_event&) { on_tap_start(); }));
  // It builds no touch gauge, so there is nothing to hide or show.
  hub_listeners_.push_back(
      platform::listen(hub, EVENT_TAP_END, [this](const platform::common_event&) { hide_touch_gauge(); }));
  hub_listeners_.push_back(platform::listen(hub, EVENT_TAP_GAUGE_SHOW, [](const platform::common_event&) {}));
  hub_listeners_.push_back(platform::listen(hub, EVENT_TAP_GAUGE_COMPLETE, [](const platform::common_event&) {}));
  return added;
}

bool animal_tap_dragon::remove_event() {
  hub_listeners_.clear();
  return animal::remove_event();
}

void animal_tap_dragon::on_tap_start() {
  // A tap during the skill animation is dropped, not kept for later.
  if (is_skill_ani_ing()) return;
  attack_force();
}

}  // namespace vesk::obj::animal::ui::type
