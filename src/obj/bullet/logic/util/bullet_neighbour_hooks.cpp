/*
 * Creates the single hook set on first use and, just once, joins the reset registry with a
 * callback that clears it.
 */
#include "obj/bullet/logic/util/bullet_neighbour_hooks.h"

#include "platform/core/reset_registry.h"

namespace vesk::obj::bullet::logic::util {

bullet_neighbour_hooks& bullet_neighbour_hooks::getInstance() {
  static bullet_neighbour_hooks instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

}  // namespace vesk::obj::bullet::logic::util
