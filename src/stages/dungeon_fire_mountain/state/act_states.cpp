/*
 * Stages the pause before the boss battle: entering it starts the pause clock, shows the party's
 * bubble and sends the music event, then each step advances that clock until the brain can be put
 * into battle.
 */
#include "stages/dungeon_fire_mountain/state/act_states.h"

#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "obj/unit/unit_enum.h"
#include "stages/dungeon_fire_mountain/stage_dungeon_fire_mountain.h"
#include "stages/ingame_abstract/brain_abstract.h"

namespace vesk::stages::dungeon_fire_mountain::state {

namespace {
constexpr int FM_BUBBLE_TYPE_SURPRISE = 2;
}  // namespace

void state_boss_ready::enter(state_owner*) {
  start_pause();
  logic::game::game_etc_manager::getInstance().bubble_show(FM_BUBBLE_TYPE_SURPRISE, obj::unit::unit_enum::TEAM_MY, -1,
                                                           -1);
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_PLAY_BGM);
}

void state_boss_ready::execute(state_owner* in_owner, double in_elapsed) {
  auto* stage = dynamic_cast<stage_dungeon_fire_mountain*>(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  // The call takes the step's time as well as testing the pause, so it has to be made on every
  // step.
  if (b && is_pause_over(*stage, in_elapsed)) b->set_battle_state();
}

}  // namespace vesk::stages::dungeon_fire_mountain::state
