/*
 * Walks the beaten party off to the left and starts the next try. Two conditions must both hold
 * before it ends: no unit is left on screen and the minimum time has passed. Leaving the state
 * gives back touch, the stat popup and the normal light.
 */
#include "stages/ingame_abstract/dungeon_normal/state/state_stage_fail_move_abstract.h"

#include "common_lib/popup/popup_enums.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/dungeon_normal_enum.h"
#include "stages/ingame_abstract/dungeon_normal/state/normal_state_util.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

void state_stage_fail_move_abstract::enter(common_lib::state::state_owner*) {
  // The minimum is scaled by the game speed because it is compared with the elapsed time of battle
  // frames. It is read once, so a speed change during the walk does not alter it.
  duration_ = logic::battle::battle_manager::getInstance().game_speed_multiply(1);
  time_ = 0;
}

void state_stage_fail_move_abstract::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  if (!b) return;
  time_ += in_elapsed;
  stage->update_bg(in_elapsed);
  stage->update_bg_effect(in_elapsed);
  // The move is made outside the condition so that it runs on every frame, including those where
  // the time alone would keep the state going.
  const bool on_screen = move_my_side_off(-dungeon_normal_enum::RUN_VEL * in_elapsed, OFF_SCREEN_X);
  if (on_screen || time_ < duration_) return;
  // Idle is requested before the start event goes out, so whatever answers the event does not have
  // its new state overwritten by idle.
  b->set_idle_state();
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_START);
}

void state_stage_fail_move_abstract::exit(common_lib::state::state_owner* in_owner) {
  if (auto* stage = stage_of(in_owner)) stage->set_touchable(true);
  ui::popup::gpu::popup_manager::getInstance().show(common_lib::popup::popup_enums::POPUP_STAT);
  logic::game::game_etc_manager::getInstance().dispatch_character_dark_layer_visible(false, true);
}

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state
