/*
 * Provides the one shared hook set and ties it to the reset registry.
 */
#include "obj/unit/stat/util/stat_neighbour_hooks.h"

#include "platform/core/reset_registry.h"

namespace vesk::obj::unit::stat::util {

stat_neighbour_hooks& stat_neighbour_hooks::getInstance() {
  static stat_neighbour_hooks instance;
  // A static initializer runs once, so repeated calls join once.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

}  // namespace vesk::obj::unit::stat::util
