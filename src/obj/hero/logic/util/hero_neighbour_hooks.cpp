/*
 * Keeps one process-wide set of callbacks that start as neutral defaults; first access also
 * registers clear() with the reset registry, so a reset restores those defaults.
 */
#include "obj/hero/logic/util/hero_neighbour_hooks.h"

#include "platform/core/reset_registry.h"

namespace vesk::obj::hero::logic::util {

hero_neighbour_hooks& hero_neighbour_hooks::getInstance() {
  static hero_neighbour_hooks instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void hero_neighbour_hooks::clear() {
  hero_max_lv_add = [] { return 0; };
  next_tutorial_step = [] {};
}

}  // namespace vesk::obj::hero::logic::util
