/*
 * Carries out small steps for the dungeon's states, by way of the stage's brain, its object list
 * and the game's event hub. The two functions that can fail return false when a part they need is
 * absent.
 */
#include "stages/dungeon_infinity/state/infinity_state_util.h"

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "obj/game_obj/ui/game_obj_list.h"
#include "stages/dungeon_infinity/brain.h"
#include "stages/dungeon_infinity/dungeon_infinity_enum.h"
#include "stages/dungeon_infinity/state/state_monster_appear_move.h"

namespace vesk::stages::dungeon_infinity::state {

bool hand_over_to_appear_move(common_lib::state::state_owner* in_owner, double in_duration, double in_vel) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain() : nullptr;
  if (!b) return false;
  auto next = std::dynamic_pointer_cast<state_monster_appear_move>(
      b->get_state(dungeon_infinity_enum::STATE_MONSTER_APPEAR_MOVE));
  if (!next) return false;
  // The values go in before the change, so that the state is entered with this approach's duration
  // and velocity.
  next->set_duration(in_duration);
  next->set_vel(in_vel);
  return b->change_state(dungeon_infinity_enum::STATE_MONSTER_APPEAR_MOVE);
}

bool remove_not_enable_move_items(stage_dungeon_infinity& in_stage) {
  auto list = std::dynamic_pointer_cast<obj::game_obj::ui::game_obj_list>(in_stage.my_game_obj_list());
  // A missing list or one of another class gives false.
  return list && list->remove_not_enable_move_items(true);
}

void refresh_speed() {
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_REFRESH_SPEED);
}

}  // namespace vesk::stages::dungeon_infinity::state
