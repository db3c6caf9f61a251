#pragma once
// Applies one operation to every part of a big boss, in the order of its parts vector.
// Each answers false for a missing or empty vector and skips missing entries.
#include <memory>
#include <string>
#include <vector>

namespace vesk::obj::monster_big::ui::part {
class monster_big_obj;
}

namespace vesk::obj::monster_big::ui::util {

class util_monster_big {
 public:
  using items = std::vector<std::shared_ptr<::vesk::obj::monster_big::ui::part::monster_big_obj>>;

  bool reset_target(const items* in_items) const;
  bool start_move(const items* in_items) const;
  bool reset(const items* in_items) const;
  bool ani_tint(const items* in_items, unsigned in_color, double in_duration, double in_value, bool in_is_force,
                bool in_is_restore) const;
  bool ani_attack_start(const items* in_items) const;
  bool ani_skill(const items* in_items) const;
  bool ani_using_name(const items* in_items, const std::string& in_name) const;
  bool set_idle(const items* in_items) const;
  bool show(const items* in_items, bool in_use_tween) const;
  bool hide(const items* in_items, bool in_use_tween) const;
  bool add_pos_x(const items* in_items, double in_dx) const;
  // A shift of 0 moves nothing and answers false.
  bool move(const items* in_items, double in_dx) const;
};

}  // namespace vesk::obj::monster_big::ui::util
