/*
 * Runs the fight: enter prepares it and starts both teams, execute advances the game and tests for
 * the end, and exit closes it. A failure can come from execute or from the controller, and both
 * ways lead through set_fail, which checks the current state.
 */
#include "stages/ingame_abstract/dragon_room/state/state_battle_abstract.h"

#include "logic/battle/battle_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/dragon_room/stage_dragon_room_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/game_ui/skill.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::ingame_abstract::dragon_room::state {

namespace {
// Null for an owner of another type; enter then returns before it touches the battle, and execute
// skips the frame.
stage_dragon_room_abstract* dragon_room_stage_of(common_lib::state::state_owner* in_owner) {
  return dynamic_cast<stage_dragon_room_abstract*>(in_owner);
}

void dragon_room_refresh_speed() {
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_REFRESH_SPEED);
}
}  // namespace

state_battle_abstract::state_battle_abstract(int in_battle_state, int in_fail_state)
    : battle_state(&ingame_abstract::state::owner_as<stage_dragon_room_abstract>),
      battle_state_(in_battle_state),
      fail_state_(in_fail_state) {}

void state_battle_abstract::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = dragon_room_stage_of(in_owner);
  if (!stage) return;
  dragon_room_refresh_speed();
  // The object is reused, so time counted in the last run must not bring forward the first test of
  // this one.
  check_game_end_.reset();
  prepare_battle(*stage);
  logic::battle::battle_manager::getInstance().set_is_battle_enabled(true);
  // Both teams start or neither does.
  if (auto cs = stage->character_scene(); cs && cs->my_team() && cs->enemy_team()) {
    cs->my_team()->battle_start();
    cs->enemy_team()->battle_start();
  }
  if (auto* skill = stage->skill()) skill->refresh(true);
}

void state_battle_abstract::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = dragon_room_stage_of(in_owner);
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  auto* c = stage ? stage->controller() : nullptr;
  if (!data || !c) return;
  stage->update_game(in_elapsed, true);
  // The timer takes the game manager's time instead of in_elapsed. With the 5 s interval, a fight
  // decided 1 s after a test waits about 4 s for the next.
  if (!check_game_end_.update(logic::game::game_manager::getInstance().elapsed_time(), data->is_game_end_ing())) return;
  // Failure is tested first, so a run that meets both conditions at one test counts as failed.
  if (c->is_failed(false))
    set_fail(stage);
  else if (c->is_clear(false))
    set_clear(stage);
}

void state_battle_abstract::exit(common_lib::state::state_owner* in_owner) {
  battle_state::exit(in_owner);
  logic::game::game_etc_manager::getInstance().dispatch_character_dark_layer_visible(false, true);
}

bool state_battle_abstract::set_fail(stage_ingame_abstract* in_stage) {
  auto* b = in_stage ? in_stage->brain_abstract() : nullptr;
  // This turns away a repeated failure: once the first has moved the brain on, the second finds
  // another state current.
  if (!b || b->current_state_type() != battle_state_) return false;
  return b->change_state(fail_state_);
}

}  // namespace vesk::stages::ingame_abstract::dragon_room::state
