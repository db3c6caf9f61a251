#pragma once
// Registry of button press tweens. No press tween runs in this game: add and update do
// nothing and the list stays empty. Process-wide.
#include <vector>

namespace vesk::ui::tween {

class tween_button_manager {
 public:
  static tween_button_manager& getInstance();

  bool add(const void* in_target);
  bool update(double in_elapsed);
  // Removes the entry of that target; false when there is none (always, the list being empty).
  bool remove(const void* in_target);
  void clear() { data_.clear(); }

 private:
  tween_button_manager() = default;
  std::vector<const void*> data_;
};

}  // namespace vesk::ui::tween
