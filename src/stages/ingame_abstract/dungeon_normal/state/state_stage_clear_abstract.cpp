/*
 * Settles a won stage entirely on entry and then waits, since execute does nothing. Rewards are
 * collected and paid, the basic info is saved and the missions are updated before the party is
 * turned and leftover items are removed. The state is left through the bridge to the clear walk,
 * or through a tutorial.
 */
#include "stages/ingame_abstract/dungeon_normal/state/state_stage_clear_abstract.h"

#include "logic/services/mission_service.h"
#include "logic/services/registry.h"
#include "obj/team/my_team.h"
#include "obj/unit/unit_enum.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/dungeon_normal_enum.h"
#include "stages/ingame_abstract/dungeon_normal/state/normal_state_util.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

namespace {
// The daily mission that counts clears.
constexpr int DAILY_MISSION_CLEAR = 2;
}  // namespace

void state_stage_clear_abstract::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  auto* c = stage ? stage->controller() : nullptr;
  if (!b || !data || !c) return;
  // Collecting comes before clear_stage because take_reward pays the list just once; a reward
  // added later would stay unpaid.
  c->gain_all_reward();
  clear_stage(in_owner, data->stage_level(), data->is_boss_stage());
  if (auto cs = stage->character_scene(); cs && cs->my_team()) cs->my_team()->set_dir(obj::unit::unit_enum::DIR_RIGHT);
  remove_not_enable_move_items(*stage);
  // A tutorial that returns true must start the walk itself, as no later frame of this state does
  // it.
  if (start_clear_tuto(*stage)) return;
  b->set_bridge_state(dungeon_normal_enum::STATE_STAGE_CLEAR_MOVE, WALK_BRIDGE_S);
}

// The game data's own flag stops a second payout, but its answer is not looked at here: each
// further call still saves and adds one more to the daily mission. False means the game data or
// the controller was absent and nothing was done.
bool state_stage_clear_abstract::clear_stage(common_lib::state::state_owner* in_owner, int in_stage, bool) {
  auto* stage = stage_of(in_owner);
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  auto* c = stage ? stage->controller() : nullptr;
  if (!data || !c) return false;
  data->take_reward();
  c->save_basic_info();
  auto& missions = logic::services::missions();
  missions.set_value(mission_stage_clear_, in_stage, true);
  missions.add_value(DAILY_MISSION_CLEAR, 1);
  return true;
}

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state
