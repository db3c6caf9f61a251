/*
 * The check follows the caster's team to its side and that side's hero; the cast only passes the
 * team back to the battle manager and doesn't test the hero again.
 */
#include "obj/unit/skill/unit_skill_revival_hero.h"

#include "logic/battle/battle_manager.h"
#include "obj/team/team_abstract.h"
#include "obj/unit/unit.h"

namespace vesk::obj::unit::skill {

bool unit_skill_revival_hero::is_enable_use() const {
  if (!unit_) return false;
  const auto side = logic::battle::battle_manager::getInstance().get_team(unit_->team());
  // No side and a side without a hero both give null, which makes the skill unusable.
  const auto hero = side ? side->hero() : nullptr;
  return hero && hero->is_dead();
}

bool unit_skill_revival_hero::use_skill(const std::vector<unit_ptr>&, bool, effect_ptr, int, int) {
  if (!unit_) return false;
  logic::battle::battle_manager::getInstance().dispatch_revival_hero(1, unit_->team());
  return true;
}

}  // namespace vesk::obj::unit::skill
