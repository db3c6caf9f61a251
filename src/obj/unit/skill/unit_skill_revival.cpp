/*
 * The check asks the battle manager for the caster's side; the cast touches no unit itself but
 * sends an event that carries only the team, so the arguments of use_skill go unread.
 */
#include "obj/unit/skill/unit_skill_revival.h"

#include "logic/battle/battle_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "obj/team/team_abstract.h"
#include "obj/unit/unit.h"

namespace vesk::obj::unit::skill {

bool unit_skill_revival::is_enable_use() const {
  if (!unit_) return false;
  const auto side = logic::battle::battle_manager::getInstance().get_team(unit_->team());
  // A side that can't be found counts as one without dead units.
  return side && side->has_dead_unit();
}

bool unit_skill_revival::use_skill(const std::vector<unit_ptr>&, bool, effect_ptr, int, int) {
  if (!unit_) return false;
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_REVIVAL_ONE, unit_->team());
  return true;
}

}  // namespace vesk::obj::unit::skill
