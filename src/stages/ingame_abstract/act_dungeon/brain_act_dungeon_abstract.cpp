#include "stages/ingame_abstract/act_dungeon/brain_act_dungeon_abstract.h"

#include "stages/ingame_abstract/act_dungeon/state/act_states.h"
#include "stages/ingame_abstract/state/state_bridge.h"
#include "stages/ingame_abstract/state/state_idle.h"

namespace vesk::stages::ingame_abstract::act_dungeon {

std::shared_ptr<ingame_abstract::state::state_bridge> brain_act_dungeon_abstract::get_bridge_state() const {
  return std::dynamic_pointer_cast<ingame_abstract::state::state_bridge>(get_state(act_dungeon_enum::STATE_BRIDGE));
}

brain_act_dungeon_abstract::state_ptr brain_act_dungeon_abstract::make_state(int in_type) {
  namespace st = act_dungeon::state;
  using en = act_dungeon_enum;
  if (in_type == info_.state_reset_formation) return std::make_shared<st::state_reset_formation>();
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
    default:
      return nullptr;
  }
}

}  // namespace vesk::stages::ingame_abstract::act_dungeon
