/*
 * Turns a state number into a new state object for the hunt's brain. Idle and bridge are the
 * states shared by the in-game stages, and the other six are the hunt's own. Every call with a
 * known number allocates afresh, so a state entered through a new object starts with its fields at
 * their defaults.
 */
#include "stages/dungeon_dragon/brain.h"

#include "stages/dungeon_dragon/game_data.h"
#include "stages/dungeon_dragon/state/state_battle.h"
#include "stages/dungeon_dragon/state/state_clear.h"
#include "stages/dungeon_dragon/state/state_fail.h"
#include "stages/dungeon_dragon/state/state_intro.h"
#include "stages/dungeon_dragon/state/state_make_monster.h"
#include "stages/dungeon_dragon/state/state_monster_appear.h"
#include "stages/ingame_abstract/state/state_bridge.h"
#include "stages/ingame_abstract/state/state_idle.h"

namespace vesk::stages::dungeon_dragon {

brain::state_ptr brain::make_state(int in_type) {
  using en = dungeon_dragon_enum;
  switch (in_type) {
    // STATE_START has the same value 0 and so arrives here too; a case of its own would not
    // compile.
    case en::STATE_IDLE:
      return std::make_shared<ingame_abstract::state::state_idle>();
    case en::STATE_BATTLE:
      return std::make_shared<dungeon_dragon::state::state_battle>();
    case en::STATE_MAKE_MONSTER:
      return std::make_shared<dungeon_dragon::state::state_make_monster>();
    case en::STATE_MONSTER_APPEAR:
      return std::make_shared<dungeon_dragon::state::state_monster_appear>();
    case en::STATE_BRIDGE:
      return std::make_shared<ingame_abstract::state::state_bridge>();
    case en::STATE_CLEAR:
      return std::make_shared<dungeon_dragon::state::state_clear>();
    case en::STATE_FAIL:
      return std::make_shared<dungeon_dragon::state::state_fail>();
    case en::STATE_INTRO:
      return std::make_shared<dungeon_dragon::state::state_intro>();
    // STATE_RUN (5), STATE_END (9) and any other unlisted number give a null pointer.
    default:
      return nullptr;
  }
}

}  // namespace vesk::stages::dungeon_dragon
