/*
 * Presents the new enemies for a short moment before the party moves. The one-time work is all in
 * enter(): the scene is prepared, the enemies are placed and lit, and the bubble appears.
 * execute() then only adds up time and hands over to the walking state.
 */
#include "stages/dungeon_trial/state/battle/state_monster_appear.h"

#include "logic/battle/battle_manager.h"
#include "logic/game/game_etc_manager.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/unit.h"
#include "stages/dungeon_trial/bg_deco/bg_deco_list.h"
#include "stages/dungeon_trial/bg_deco/bg_deco_trial.h"
#include "stages/dungeon_trial/dungeon_trial_enum.h"
#include "stages/dungeon_trial/scene/bg_deco_scene.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/state/normal_state_util.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::dungeon_trial::state {

void state_monster_appear::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = trial_stage_of(in_owner);
  if (!stage) return;
  total_time_ = 0;
  // The layer, its list and the trial decoration may each be absent; then only this step is
  // skipped and the enemies still appear.
  if (auto* deco = stage->bg_deco_scene() ? stage->bg_deco_scene()->bg_deco() : nullptr; deco && deco->trial())
    deco->trial()->hide_onlooker();
  // The positions are refreshed before the brightening starts, so the units light up where they
  // will stand.
  auto& enemies = obj::team::util::util_enemy_team::getInstance();
  (void)enemies.refresh_pos_both_side();
  if (auto units = enemies.get_unit_vec(true, nullptr, false))
    for (const auto& u : *units)
      if (u) (void)u->ani_bright(1, 1, true, true);
  if (auto cs = stage->character_scene(); cs && cs->enemy_team()) cs->enemy_team()->set_idle();
  constexpr int BUBBLE_SURPRISE = 2;
  constexpr int TEAM_MY = 1;
  logic::game::game_etc_manager::getInstance().bubble_show(BUBBLE_SURPRISE, TEAM_MY, -1, -1);
}

void state_monster_appear::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = trial_stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  if (!b) return;
  total_time_ += in_elapsed;
  // The change comes on the first tick that reaches DURATION: with ticks of 0.2 s that is the
  // third, at 0.6 s. The timer is set back in enter(), not here.
  if (total_time_ >= DURATION) b->change_state(dungeon_trial_enum::STATE_MONSTER_APPEAR_MOVE);
}

}  // namespace vesk::stages::dungeon_trial::state
