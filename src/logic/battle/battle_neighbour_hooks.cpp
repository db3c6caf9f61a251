/*
 * Keeps one process-wide pair of replaceable damage calls, both answering 0.0 until set and again
 * after clear().
 */
#include "logic/battle/battle_neighbour_hooks.h"

#include "platform/core/reset_registry.h"

namespace vesk::logic::battle {

battle_neighbour_hooks& battle_neighbour_hooks::getInstance() {
  static battle_neighbour_hooks instance;
  // Static, so the reset joins once, on the first getInstance().
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void battle_neighbour_hooks::clear() {
  hero_dps = [](int) { return 0.0; };
  pet_dps = [](int) { return 0.0; };
}

}  // namespace vesk::logic::battle
