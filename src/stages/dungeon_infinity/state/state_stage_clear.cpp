/*
 * Settles a cleared stage and sends the party on its way out. Enter gathers the rewards, has
 * clear_stage book and save them and count the missions, turns the party to the right and leaves
 * through a bridge state to the clear move.
 */
#include "stages/dungeon_infinity/state/state_stage_clear.h"

#include "logic/services/mission_service.h"
#include "logic/services/registry.h"
#include "obj/team/my_team.h"
#include "obj/unit/unit_enum.h"
#include "stages/dungeon_infinity/brain.h"
#include "stages/dungeon_infinity/dungeon_infinity_enum.h"
#include "stages/dungeon_infinity/game_data.h"
#include "stages/dungeon_infinity/state/infinity_state_util.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::dungeon_infinity::state {

namespace {
// The infinity stage-clear mission and the daily mission that counts clears.
constexpr int MISSION_INFINITY_STAGE = 40;
constexpr int DAILY_MISSION_CLEAR = 2;
}  // namespace

void state_stage_clear::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain() : nullptr;
  auto* data = stage ? stage->game_data() : nullptr;
  auto* c = stage ? stage->controller() : nullptr;
  if (!b || !data || !c) return;
  // Comes before clear_stage, so the rewards still lying about are gathered before the run's
  // reward is taken and saved.
  c->gain_all_reward();
  clear_stage(in_owner, data->stage_level(), data->is_boss_stage());
  if (auto cs = stage->character_scene(); cs && cs->my_team()) cs->my_team()->set_dir(obj::unit::unit_enum::DIR_RIGHT);
  remove_not_enable_move_items(*stage);
  b->set_bridge_state(dungeon_infinity_enum::STATE_STAGE_CLEAR_MOVE, WALK_BRIDGE_S);
}

bool state_stage_clear::clear_stage(common_lib::state::state_owner* in_owner, int in_stage, bool) {
  auto* stage = stage_of(in_owner);
  auto* data = stage ? stage->game_data() : nullptr;
  auto* c = stage ? stage->controller() : nullptr;
  if (!data || !c) return false;
  // The reward is taken before the save, so that the save comes after the change.
  data->take_reward();
  c->save_basic_info();
  auto& missions = logic::services::registry::missions();
  // The stage mission is given the stage number itself, the daily one a count: clearing stage 12
  // passes 12 to the first and adds 1 to the second.
  missions.set_value(MISSION_INFINITY_STAGE, in_stage, true);
  missions.add_value(DAILY_MISSION_CLEAR, 1);
  return true;
}

}  // namespace vesk::stages::dungeon_infinity::state
