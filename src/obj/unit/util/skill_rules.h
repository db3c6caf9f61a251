#pragma once
// The few skill-service answers the brain and the states need: which skills are
// active, which are used like passives, whether a skill may be used now, which
// skills darken the field, and the cooltime type that an ability's cooldown runs on.
// The fixed lists come from skill_manager, active skills from the skill records
// (the skill service's get_use_type), cooltime types from the cooltime converter.
// Whether a skill may be used now is the answer of its unit-skill kind.
namespace vesk::obj::unit {
class unit;
}

namespace vesk::obj::unit::util {

class skill_rules {
 public:
  // Skills 45 and 113, and 105 when asked with in_is_check_state, act like passives.
  static bool is_active_but_passive(int in_skill_index, bool in_is_check_state);
  static bool is_active_skill(int in_skill_index);
  // The skill has a record and its unit-skill kind lets the unit use it now (a check
  // may spend a use, as the stage pass does).
  static bool is_enable_use(unit* in_unit, int in_skill_index);
  static bool is_dark_layer_visible_skill(int in_skill_index);
  static int get_cooltime_type_of_ability(int in_ability_index);
};

}  // namespace vesk::obj::unit::util
