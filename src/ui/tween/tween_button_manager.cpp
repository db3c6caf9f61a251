/*
 * Hands out the one registry instance and looks up entries by address, without ever dereferencing
 * them.
 */
#include "ui/tween/tween_button_manager.h"

#include <algorithm>

#include "platform/core/reset_registry.h"

namespace vesk::ui::tween {

tween_button_manager& tween_button_manager::getInstance() {
  static tween_button_manager instance;
  // The static initialiser runs once, so the clearing hook joins the reset registry once, however
  // often the instance is requested.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

bool tween_button_manager::add(const void*) { return true; }

bool tween_button_manager::update(double) { return true; }

bool tween_button_manager::remove(const void* in_target) {
  auto it = std::find(data_.begin(), data_.end(), in_target);
  if (it == data_.end()) return false;
  data_.erase(it);
  return true;
}

}  // namespace vesk::ui::tween
