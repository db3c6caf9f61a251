/*
 * Settles a won run in one pass when the state is entered: pay, save, tidy the field, then set a
 * timed bridge to the result state. Payment comes before the save, so what it changes in the
 * records goes into that same save. The parent's enter is not called, so this entry does only what
 * is written here.
 */
#include "stages/dungeon_bolteron/state/state_stage_clear.h"

#include "obj/team/my_team.h"
#include "obj/unit/unit_enum.h"
#include "stages/dungeon_bolteron/dungeon_bolteron_enum.h"
#include "stages/dungeon_bolteron/state/bolteron_state_util.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::dungeon_bolteron::state {

void state_stage_clear::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  auto* c = stage ? stage->controller() : nullptr;
  // Without the brain, the run data or the controller nothing is paid, and no bridge to the result
  // is set.
  if (!b || !data || !c) return;
  (void)c->set_fps(FPS_BATTLE);
  // The run's rewards are paid and the records saved; a level of the climb counts in no
  // clear mission.
  (void)data->take_reward();
  (void)c->save_basic_info();
  // A missing scene or team skips only the turn; the steps after it still run.
  if (auto cs = stage->character_scene(); cs && cs->my_team()) cs->my_team()->set_dir(obj::unit::unit_enum::DIR_RIGHT);
  (void)ingame_abstract::dungeon_normal::state::remove_not_enable_move_items(*stage);
  (void)b->set_bridge_state(dungeon_bolteron_enum::STATE_RESULT, WALK_BRIDGE_S);
}

}  // namespace vesk::stages::dungeon_bolteron::state
