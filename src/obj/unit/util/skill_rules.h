#pragma once
// The few skill-service answers the brain and the states need: which skills are
// active, which are used like passives, whether a skill may be used now, which
// skills darken the field, and the cooltime type that an ability's cooldown runs on.
// Active skills answer from the skill records (unit_neighbour_hooks.skill_use_type) and
// abilities' cooltime types from the cooltime converter. TODO: the skill rules'
// is_enable_use, the skill state's passive-like skills and skill_manager's dark-layer
// list (false for a unit without skill) replace the other answers; until then a skill
// is usable whenever it has a record, and 45, 105 and 113 always enter like passives.
namespace vesk::obj::unit {
class unit;
}

namespace vesk::obj::unit::util {

class skill_rules {
 public:
  // Skills 45, 105 and 113 enter the skill state like passives.
  static bool is_active_but_passive(int in_skill_index, bool in_is_check_state);
  static bool is_active_skill(int in_skill_index);
  static bool is_enable_use(const unit* in_unit, int in_skill_index);
  static bool is_dark_layer_visible_skill(int in_skill_index);
  static int get_cooltime_type_of_ability(int in_ability_index);
};

}  // namespace vesk::obj::unit::util
