#include "stages/dungeon_trial/brain.h"

#include "stages/dungeon_trial/game_data.h"
#include "stages/dungeon_trial/state/battle/state_battle.h"
#include "stages/dungeon_trial/state/battle/state_make_monster.h"
#include "stages/dungeon_trial/state/battle/state_monster_appear.h"
#include "stages/dungeon_trial/state/battle/state_monster_appear_move.h"
#include "stages/dungeon_trial/state/battle/state_trial_2nd.h"
#include "stages/dungeon_trial/state/intro/state_intro.h"
#include "stages/dungeon_trial/state/result/state_clear.h"
#include "stages/dungeon_trial/state/result/state_fail.h"
#include "stages/dungeon_trial/state/state_ready.h"
#include "stages/dungeon_trial/state/state_reset.h"
#include "stages/ingame_abstract/state/state_bridge.h"
#include "stages/ingame_abstract/state/state_idle.h"
#include "stages/ingame_abstract/state/state_tuto.h"

namespace vesk::stages::dungeon_trial {

std::shared_ptr<ingame_abstract::state::state_bridge> brain::get_bridge_state() const {
  return std::dynamic_pointer_cast<ingame_abstract::state::state_bridge>(get_state(dungeon_trial_enum::STATE_BRIDGE));
}

dungeon_trial::game_data* brain::run_data() const {
  return dynamic_cast<dungeon_trial::game_data*>(brain_abstract::game_data());
}

bool brain::init_game_data() {
  set_game_data(std::make_shared<dungeon_trial::game_data>());
  return true;
}

brain::state_ptr brain::make_state(int in_type) {
  using en = dungeon_trial_enum;
  namespace st = dungeon_trial::state;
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
    case en::STATE_CLEAR:
      return std::make_shared<st::state_clear>();
    case en::STATE_FAIL:
      return std::make_shared<st::state_fail>();
    case en::STATE_INTRO:
      return std::make_shared<st::state_intro>();
    case en::STATE_TUTO:
      return std::make_shared<ingame_abstract::state::state_tuto>();
    case en::STATE_TRIAL_2ND:
      return std::make_shared<st::state_trial_2nd>();
    case en::STATE_READY:
      return std::make_shared<st::state_ready>();
    case en::STATE_RESET:
      return std::make_shared<st::state_reset>();
    case en::STATE_MONSTER_APPEAR_MOVE:
      return std::make_shared<st::state_monster_appear_move>();
    default:
      return nullptr;
  }
}

}  // namespace vesk::stages::dungeon_trial
