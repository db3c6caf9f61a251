#include "obj/unit/util/skill_rules.h"

#include "contents/skill/logic/skill_manager.h"
#include "logic/converter/ability/converter_cooltime_ability_manager.h"
#include "logic/services/registry.h"
#include "logic/services/skill_service.h"
#include "obj/unit/skill/unit_skill_abstract.h"
#include "obj/unit/util/util_skill.h"

namespace vesk::obj::unit::util {

bool skill_rules::is_active_but_passive(int in_skill_index, bool in_is_check_state) {
  return contents::skill::logic::skill_manager::getInstance().is_active_but_passive(in_skill_index, in_is_check_state);
}

bool skill_rules::is_active_skill(int in_skill_index) {
  if (in_skill_index < 0) return false;
  auto use_type = logic::services::skills().get_use_type(in_skill_index);
  return use_type && *use_type == 0;
}

bool skill_rules::is_enable_use(unit* in_unit, int in_skill_index) {
  if (!in_unit || in_skill_index < 0) return false;
  if (!logic::services::skills().get_use_type(in_skill_index).has_value()) return false;
  const auto skill = util_skill::getInstance().make_unit_skill(in_unit, in_skill_index);
  return skill && skill->is_enable_use();
}

bool skill_rules::is_dark_layer_visible_skill(int in_skill_index) {
  // A unit without a skill of its own (-1) darkens the field too, until the use-skill
  // state passes the index it casts.
  return in_skill_index < 0 ||
         contents::skill::logic::skill_manager::getInstance().is_dark_layer_visible_skill(in_skill_index);
}

int skill_rules::get_cooltime_type_of_ability(int in_ability_index) {
  return logic::converter::ability::converter_cooltime_ability_manager::getInstance().get_cooltime_type(
      in_ability_index);
}

}  // namespace vesk::obj::unit::util
