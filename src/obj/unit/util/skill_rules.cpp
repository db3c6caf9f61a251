/*
 * Answers small questions about a skill or a target type, mostly by comparing the index with fixed
 * values. The rest is delegated: use types come from the skill service, permission to use from the
 * skill object that util_skill builds, and cooltime types from the converter. Nothing is stored
 * between calls, so the order of calls does not matter. A negative index stands for no skill, and
 * the methods differ in what they answer for it, so check that case before swapping one for
 * another.
 */
#include "obj/unit/util/skill_rules.h"

#include <string>

#include "conf.h"
#include "logic/converter/ability/converter_cooltime_ability_manager.h"
#include "logic/services/registry.h"
#include "logic/services/skill_service.h"
#include "obj/unit/skill/unit_skill_abstract.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/util/util_skill.h"
#include "platform/core/trace.h"

namespace vesk::obj::unit::util {

using ::vesk::obj::unit::skill_record::skill_enum;

bool skill_rules::is_active_but_passive(int in_skill_index, bool in_is_check_state) {
  if (in_skill_index == 45 || in_skill_index == 113) return true;
  return in_skill_index == 105 && in_is_check_state;
}

bool skill_rules::is_active_skill(int in_skill_index) {
  if (in_skill_index < 0) return false;
  auto use_type = logic::services::skills().get_use_type(in_skill_index);
  // A skill without a record gives an empty optional and so counts as not active; a bare
  // comparison with 0 would not tell the two cases apart in the reading.
  return use_type && *use_type == 0;
}

bool skill_rules::is_enable_use(unit* in_unit, int in_skill_index) {
  if (!in_unit || in_skill_index < 0) return false;
  // The record is checked before the skill object is built, so an index unknown to the service
  // stops here.
  if (!logic::services::skills().get_use_type(in_skill_index).has_value()) return false;
  const auto skill = util_skill::getInstance().make_unit_skill(in_unit, in_skill_index);
  return skill && skill->is_enable_use();
}

bool skill_rules::is_dark_layer_visible_skill(int in_skill_index) {
  // A unit without a skill of its own (-1) darkens the field too, until the use-skill
  // state passes the index it casts.
  return in_skill_index < 0 || darkens_field(in_skill_index);
}

bool skill_rules::darkens_field(int in_skill_index) {
  if (in_skill_index < 0) return false;
  switch (in_skill_index) {
    case 4:
    case 13:
    case 20:
    case 53:
    case 54:
    case 75:
    case 78:
    case 79:
      return false;
    default:
      return true;
  }
}

int skill_rules::get_target_side(int in_target_type) {
  switch (in_target_type) {
    case skill_enum::TARGET_TYPE_ALL_LEFT:
    case skill_enum::TARGET_TYPE_GROUND_LEFT:
    case skill_enum::TARGET_TYPE_SKY_LEFT:
      return skill_enum::TARGET_SIDE_LEFT;
    case skill_enum::TARGET_TYPE_ALL_RIGHT:
    case skill_enum::TARGET_TYPE_GROUND_RIGHT:
    case skill_enum::TARGET_TYPE_SKY_RIGHT:
      return skill_enum::TARGET_SIDE_RIGHT;
    default:
      return skill_enum::TARGET_SIDE_NONE;
  }
}

int skill_rules::get_pos_type(int in_target_type) {
  switch (in_target_type) {
    case skill_enum::TARGET_TYPE_GROUND_LEFT:
    case skill_enum::TARGET_TYPE_GROUND_RIGHT:
      return 0;
    case skill_enum::TARGET_TYPE_SKY_LEFT:
    case skill_enum::TARGET_TYPE_SKY_RIGHT:
      return 1;
    default:
      return -1;
  }
}

double skill_rules::get_cooltime(int in_skill_index, double in_reduce_ratio, int in_reduce_sec,
                                 double in_default_cooltime) {
  // This test comes before the one for no skill, so a default of 0.5 gives -1 even with index -1.
  if (in_default_cooltime < 1) return -1;
  if (in_skill_index < 0) return in_default_cooltime;
  double c = in_default_cooltime;
  // The ratio applies to the full default and the seconds come off afterwards: 20 with ratio 0.25
  // and 3 seconds gives 20 - 5 - 3 = 12, while the reverse order would give 12.75.
  if (in_reduce_ratio > 0) c -= c * in_reduce_ratio;
  if (in_reduce_sec > 0) c -= in_reduce_sec;
  // The floor holds without reductions too, so a short default can come back longer than it went
  // in.
  if (c < skill_enum::MIN_COOLTIME) c = skill_enum::MIN_COOLTIME;
  if (conf::is_debug())
    platform::trace("skill_info_manager", "cooltime " + std::to_string(in_skill_index) + ": " +
                                              std::to_string(in_default_cooltime) + " - " +
                                              std::to_string(in_reduce_ratio) + " - " + std::to_string(in_reduce_sec) +
                                              "s = " + std::to_string(c));
  return c;
}

int skill_rules::get_cooltime_type_of_ability(int in_ability_index) {
  return logic::converter::ability::converter_cooltime_ability_manager::getInstance().get_cooltime_type(
      in_ability_index);
}

}  // namespace vesk::obj::unit::util
