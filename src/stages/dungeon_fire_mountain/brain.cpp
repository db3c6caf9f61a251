#include "stages/dungeon_fire_mountain/brain.h"

#include "stages/dungeon_fire_mountain/game_data.h"
#include "stages/dungeon_fire_mountain/state/act_states.h"
#include "stages/ingame_abstract/state/state_bridge.h"
#include "stages/ingame_abstract/state/state_idle.h"

namespace vesk::stages::dungeon_fire_mountain {

dungeon_fire_mountain::game_data* brain::run_data() const {
  return dynamic_cast<dungeon_fire_mountain::game_data*>(brain_abstract::game_data());
}

std::shared_ptr<ingame_abstract::state::state_bridge> brain::get_bridge_state() const {
  return std::dynamic_pointer_cast<ingame_abstract::state::state_bridge>(
      get_state(dungeon_fire_mountain_enum::STATE_BRIDGE));
}

bool brain::init_game_data() {
  set_game_data(std::make_shared<dungeon_fire_mountain::game_data>());
  return true;
}

brain::state_ptr brain::make_state(int in_type) {
  namespace st = dungeon_fire_mountain::state;
  using en = dungeon_fire_mountain_enum;
  switch (in_type) {
    case en::STATE_IDLE:
      return std::make_shared<ingame_abstract::state::state_idle>();
    case en::STATE_BATTLE:
      return std::make_shared<st::state_battle>();
    case en::STATE_MAKE_MONSTER:
      return std::make_shared<st::state_make_monster>();
    case en::STATE_BRIDGE:
      return std::make_shared<ingame_abstract::state::state_bridge>();
    case en::STATE_RUN:
      return std::make_shared<st::state_run>();
    case en::STATE_RESULT:
      return std::make_shared<st::state_result>();
    case en::STATE_STAGE_CLEAR:
      return std::make_shared<st::state_stage_clear>();
    case en::STATE_STAGE_CLEAR_MOVE:
      return std::make_shared<st::state_stage_clear_move>();
    case en::STATE_STAGE_FAIL:
      return std::make_shared<st::state_stage_fail>();
    case en::STATE_INTRO_RUN:
      return std::make_shared<st::state_intro_run>();
    case en::STATE_MONSTER_APPEAR:
      return std::make_shared<st::state_monster_appear>();
    case en::STATE_MONSTER_APPEAR_MOVE:
      return std::make_shared<st::state_monster_appear_move>();
    case en::STATE_BOSS_READY:
      return std::make_shared<st::state_boss_ready>();
    case en::STATE_RESET_FORMATION:
      return std::make_shared<st::state_reset_formation>();
    default:
      return nullptr;
  }
}

}  // namespace vesk::stages::dungeon_fire_mountain
