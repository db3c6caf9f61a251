#include "ui/tween/tween_button_manager.h"

#include <algorithm>

namespace vesk::ui::tween {

tween_button_manager& tween_button_manager::getInstance() {
  static tween_button_manager instance;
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
