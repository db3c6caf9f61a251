/*
 * Fills the pause between the dragon's making and the fight. All of it happens once in enter, and
 * the wait is left to the brain's bridge, so this state keeps no clock of its own.
 */
#include "stages/dungeon_dragon/state/state_monster_appear.h"

#include "logic/battle/battle_manager.h"
#include "logic/game/game_etc_manager.h"
#include "obj/team/enemy_team.h"
#include "stages/dungeon_dragon/dungeon_dragon_enum.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::dungeon_dragon::state {

void state_monster_appear::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = dragon_stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  // The brain is needed for the last step, so without one nothing is shown either.
  if (!b) return;
  // A missing enemy team skips only the idling; the sorting, the bubble and the bridge still
  // follow.
  if (auto cs = stage->character_scene(); cs && cs->enemy_team()) cs->enemy_team()->set_idle();
  logic::battle::battle_manager::getInstance().sort_character_all(-1);
  constexpr int BUBBLE_SURPRISE = 2;
  constexpr int TEAM_MY = 1;
  logic::game::game_etc_manager::getInstance().bubble_show(BUBBLE_SURPRISE, TEAM_MY, -1, -1);
  b->set_bridge_state(dungeon_dragon_enum::STATE_BATTLE, BRIDGE_S);
}

}  // namespace vesk::stages::dungeon_dragon::state
