/*
 * Walks the party to its rows and then starts the fight. enter() sets the walk up and resets the
 * units, execute() moves the team on each tick until the time is up, and exit() puts the drawing
 * order right.
 */
#include "stages/dungeon_trial/state/battle/state_monster_appear_move.h"

#include "logic/battle/battle_manager.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/unit.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/state/normal_state_util.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::dungeon_trial::state {

void state_monster_appear_move::enter(common_lib::state::state_owner* in_owner) {
  if (!trial_stage_of(in_owner)) return;
  total_time_ = 0;
  // The positions are refreshed before the party is sent home. The walk is given the same DURATION
  // that execute() counts to, so the two belong together if the time changes.
  auto& mine = obj::team::util::util_my_team::getInstance();
  (void)mine.refresh_pos(false);
  (void)ingame_abstract::dungeon_normal::state::send_my_side_home(DURATION);
  if (auto units = mine.get_unit_vec(false, nullptr, true))
    for (const auto& u : *units) (void)obj::team::util::util_team_abstract::reset_unit(u);
}

void state_monster_appear_move::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = trial_stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  if (!b) return;
  total_time_ += in_elapsed;
  // The step is taken before the time check, so the last tick still moves the party before the
  // fight begins.
  if (auto cs = stage->character_scene(); cs && cs->my_team()) cs->my_team()->move_home(in_elapsed, false, true, false);
  if (total_time_ >= DURATION) b->set_battle_state();
}

void state_monster_appear_move::exit(common_lib::state::state_owner* /*in_owner*/) {
  // The walk changes the characters' heights on the screen, and sorting here rather than at the
  // time check covers every way out of the state.
  logic::battle::battle_manager::getInstance().sort_character_all(-1);
}

}  // namespace vesk::stages::dungeon_trial::state
