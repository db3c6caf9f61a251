#include "stages/dungeon_story/state/state_stage_clear.h"

#include "obj/team/my_team.h"
#include "obj/unit/unit_enum.h"
#include "stages/dungeon_story/brain.h"
#include "stages/dungeon_story/dungeon_story_enum.h"
#include "stages/dungeon_story/game_data.h"
#include "stages/dungeon_story/state/story_state_util.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::dungeon_story::state {

namespace {
constexpr double WALK_BRIDGE_S = 0.5;
}  // namespace

void state_stage_clear::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain() : nullptr;
  auto* data = stage ? stage->game_data() : nullptr;
  auto* c = stage ? stage->controller() : nullptr;
  if (!b || !data || !c) return;
  c->gain_all_reward();
  data->take_reward();
  c->save_basic_info();
  // TODO: the stage-clear missions (mission 0 set to S, daily mission 2 plus one) come
  // with the missions; the clear tutorials of stages 100 ... 2000 with the tutorials.
  if (auto cs = stage->character_scene(); cs && cs->my_team()) cs->my_team()->set_dir(obj::unit::unit_enum::DIR_RIGHT);
  b->set_bridge_state(dungeon_story_enum::STATE_STAGE_CLEAR_MOVE, WALK_BRIDGE_S);
}

void state_stage_clear::execute(common_lib::state::state_owner*, double) {}

void state_stage_clear::exit(common_lib::state::state_owner*) {}

}  // namespace vesk::stages::dungeon_story::state
