/*
 * Runs the generic cast first and, only if that succeeds, builds a bleeding ability from the
 * caster's skill values plus its ability bonuses and uses it through util_ability.
 */
#include "obj/unit/skill/unit_skill_berserker_bleeding.h"

#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "obj/unit/unit.h"
#include "obj/unit/util/util_ability.h"

namespace vesk::obj::unit::skill {

namespace {
constexpr int SKILL_BLEEDING_ALL = 65;
constexpr int SKILL_DAMAGE_ADD = 22;
constexpr int SKILL_BLEEDING_PROB_ADD = 349;
constexpr int SKILL_BLEEDING_DURATION_SEC_ADD = 66;
constexpr int TARGET_TYPE_ALL = 0;
}  // namespace

bool unit_skill_berserker_bleeding::use_skill(const std::vector<unit_ptr>& in_targets, bool in_need_notice,
                                              effect_ptr in_effect, int in_target_type, int in_layer_type) {
  if (!unit_ ||
      !unit_skill_abstract::use_skill(in_targets, in_need_notice, std::move(in_effect), in_target_type, in_layer_type))
    return false;
  const auto* abilities = unit_->ability_data();
  if (!abilities) return false;
  // Bonuses are added, not multiplied: a skill ratio of 1.0 with a bonus of 0.2 gives 1.2, and the
  // base chance of 0.5 with 0.1 gives 0.6. The object is a local, so its address is valid only
  // until this function returns.
  const ::vesk::logic::ability::ability_stat_data bleeding(
      SKILL_BLEEDING_ALL, unit_->skill_ratio() + abilities->get_ratio(SKILL_DAMAGE_ADD, true),
      0.5 + abilities->get_ratio(SKILL_BLEEDING_PROB_ADD, true), unit_->skill_cooltime(),
      unit_->skill_duration() + abilities->get_ratio(SKILL_BLEEDING_DURATION_SEC_ADD, true));
  return util::util_ability::getInstance().use_skill(unit_, &bleeding, TARGET_TYPE_ALL, false, true);
}

}  // namespace vesk::obj::unit::skill
