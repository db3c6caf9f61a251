#include "stages/dungeon_time_attack/brain.h"

#include "stages/dungeon_time_attack/game_data.h"
#include "stages/dungeon_time_attack/state/time_attack_states.h"
#include "stages/ingame_abstract/state/state_bridge.h"
#include "stages/ingame_abstract/state/state_idle.h"

namespace vesk::stages::dungeon_time_attack {

dungeon_time_attack::game_data* brain::run_data() const {
  return dynamic_cast<dungeon_time_attack::game_data*>(brain_abstract::game_data());
}

std::shared_ptr<ingame_abstract::state::state_bridge> brain::get_bridge_state() const {
  return std::dynamic_pointer_cast<ingame_abstract::state::state_bridge>(get_state(en::STATE_BRIDGE));
}

bool brain::init_game_data() {
  set_game_data(std::make_shared<dungeon_time_attack::game_data>());
  return true;
}

brain::state_ptr brain::make_state(int in_type) {
  namespace st = dungeon_time_attack::state;
  switch (in_type) {
    case en::STATE_IDLE:
      return std::make_shared<ingame_abstract::state::state_idle>();
    case en::STATE_BATTLE:
      return std::make_shared<st::state_battle>();
    case en::STATE_MAKE_MONSTER:
      return std::make_shared<st::state_make_monster>();
    case en::STATE_MONSTER_APPEAR:
      return std::make_shared<st::state_monster_appear>();
    case en::STATE_BRIDGE:
      return std::make_shared<ingame_abstract::state::state_bridge>();
    case en::STATE_RUN:
      return std::make_shared<st::state_run>();
    case en::STATE_RESULT:
      return std::make_shared<st::state_result>();
    case en::STATE_INTRO_RUN:
      return std::make_shared<st::state_intro_run>();
    case en::STATE_MONSTER_APPEAR_MOVE:
      return std::make_shared<st::state_monster_appear_move>();
    case en::STATE_MONSTER_APPEAR_AGAIN:
      return std::make_shared<st::state_monster_appear_again>();
    default:
      return nullptr;
  }
}

}  // namespace vesk::stages::dungeon_time_attack
