#include "stages/ingame_abstract/pvp/brain.h"

#include "stages/ingame_abstract/pvp/game_data.h"
#include "stages/ingame_abstract/pvp/state/battle/state_battle.h"
#include "stages/ingame_abstract/pvp/state/battle/state_make_monster.h"
#include "stages/ingame_abstract/pvp/state/battle/state_monster_appear.h"
#include "stages/ingame_abstract/pvp/state/intro/state_intro.h"
#include "stages/ingame_abstract/pvp/state/result/state_result.h"
#include "stages/ingame_abstract/pvp/state/state_ready_banners.h"
#include "stages/ingame_abstract/state/state_bridge.h"
#include "stages/ingame_abstract/state/state_idle.h"

namespace vesk::stages::ingame_abstract::pvp {

pvp::game_data* brain::run_data() const { return dynamic_cast<pvp::game_data*>(brain_abstract::game_data()); }

std::shared_ptr<ingame_abstract::state::state_bridge> brain::get_bridge_state() const {
  return std::dynamic_pointer_cast<ingame_abstract::state::state_bridge>(get_state(en::STATE_BRIDGE));
}

bool brain::init_game_data() {
  set_game_data(std::make_shared<pvp::game_data>());
  return true;
}

brain::state_ptr brain::make_state(int in_type) {
  namespace st = pvp::state;
  if (in_type < 0) return nullptr;
  switch (static_cast<unsigned>(in_type)) {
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
    case en::STATE_READY_VS:
      return std::make_shared<st::state_ready_vs>();
    case en::STATE_READY_COUNT:
      return std::make_shared<st::state_ready_count>();
    case en::STATE_READY_ENEMY_APPEAR:
      return std::make_shared<st::state_ready_enemy_appear>();
    default:
      return nullptr;
  }
}

}  // namespace vesk::stages::ingame_abstract::pvp
