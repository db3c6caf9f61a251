#include "stages/dungeon_bolteron/brain.h"

#include "stages/dungeon_bolteron/game_data.h"
#include "stages/dungeon_bolteron/state/state_battle.h"
#include "stages/dungeon_bolteron/state/state_boss_ready.h"
#include "stages/dungeon_bolteron/state/state_intro_run.h"
#include "stages/dungeon_bolteron/state/state_make_monster.h"
#include "stages/dungeon_bolteron/state/state_monster_appear.h"
#include "stages/dungeon_bolteron/state/state_monster_appear_again.h"
#include "stages/dungeon_bolteron/state/state_monster_appear_move.h"
#include "stages/dungeon_bolteron/state/state_reset_formation.h"
#include "stages/dungeon_bolteron/state/state_result.h"
#include "stages/dungeon_bolteron/state/state_run.h"
#include "stages/dungeon_bolteron/state/state_stage_clear.h"
#include "stages/dungeon_bolteron/state/state_stage_fail.h"
#include "stages/dungeon_bolteron/state/state_stage_fail_move.h"
#include "stages/ingame_abstract/state/state_bridge.h"
#include "stages/ingame_abstract/state/state_idle.h"

namespace vesk::stages::dungeon_bolteron {

dungeon_bolteron::game_data* brain::run_data() const {
  return dynamic_cast<dungeon_bolteron::game_data*>(brain_abstract::game_data());
}

bool brain::init_game_data() {
  set_game_data(std::make_shared<dungeon_bolteron::game_data>());
  return true;
}

brain::state_ptr brain::make_state(int in_type) {
  namespace st = dungeon_bolteron::state;
  using en = dungeon_bolteron_enum;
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
    case en::STATE_STAGE_CLEAR:
      return std::make_shared<st::state_stage_clear>();
    case en::STATE_STAGE_FAIL:
      return std::make_shared<st::state_stage_fail>();
    case en::STATE_STAGE_FAIL_MOVE:
      return std::make_shared<st::state_stage_fail_move>();
    case en::STATE_INTRO_RUN:
      return std::make_shared<st::state_intro_run>();
    case en::STATE_MONSTER_APPEAR_MOVE:
      return std::make_shared<st::state_monster_appear_move>();
    case en::STATE_MONSTER_APPEAR_AGAIN:
      return std::make_shared<st::state_monster_appear_again>();
    case en::STATE_BOSS_READY:
      return std::make_shared<st::state_boss_ready>();
    case en::STATE_RESET_FORMATION:
      return std::make_shared<st::state_reset_formation>();
    default:
      return nullptr;
  }
}

}  // namespace vesk::stages::dungeon_bolteron
