#pragma once
// The skill rules the units need that read no learned skill or skill set: which skills
// are active, which are used like passives, whether a skill may be used now, which
// skills darken the field, where a target type aims, a skill's cooltime after
// its reductions, and the cooltime type that an ability's cooldown runs on. The fixed
// lists live here (skill_manager answers with them too), active skills come from the
// skill records (the skill service's get_use_type), cooltime types from the cooltime
// converter. Whether a skill may be used now is the answer of its unit-skill kind.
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
  // Whether the field darkens while a unit casts: always for a unit without a skill of
  // its own (-1), else as darkens_field says.
  static bool is_dark_layer_visible_skill(int in_skill_index);
  // The skills whose cast dims the field: all but a fixed few; false for no skill (-1).
  static bool darkens_field(int in_skill_index);
  // The side a target type aims at (skill_enum's TARGET_SIDE_*; NONE for both sides).
  static int get_target_side(int in_target_type);
  // The height a target type aims at: 0 the ground, 1 the sky, -1 both.
  static int get_pos_type(int in_target_type);
  // A cooltime after a ratio and a seconds reduction, floored at 2 s; -1 below 1 s, the
  // default itself for no skill (-1).
  static double get_cooltime(int in_skill_index, double in_reduce_ratio, int in_reduce_sec, double in_default_cooltime);
  static int get_cooltime_type_of_ability(int in_ability_index);
};

}  // namespace vesk::obj::unit::util
