/*
 * Maps the state numbers of world_enum to state objects through a single factory, which the
 * constructor hands to the numbered_brain base together with the owner and the limit STATE_END.
 * The base works with bare numbers, so the choice of concrete class is made in the switch alone.
 */
#include "stages/world/brain.h"

#include "stages/world/state/state_enter_game.h"
#include "stages/world/state/state_idle.h"
#include "stages/world/state/state_intro_dness_move.h"
#include "stages/world/state/state_intro_move.h"
#include "stages/world/state/state_intro_pet_move_back.h"
#include "stages/world/state/state_move.h"
#include "stages/world/world_enum.h"

namespace vesk::stages::world {

brain::brain(common_lib::state::state_owner* in_owner)
    : numbered_brain(in_owner, world_enum::STATE_END, &brain::make_state) {}

// A new state needs a case here as well as its number in world_enum.
brain::state_ptr brain::make_state(unsigned in_id) {
  using namespace state;
  switch (in_id) {
    case world_enum::STATE_IDLE:
      return std::make_shared<state_idle>();
    case world_enum::STATE_ENTER_GAME:
      return std::make_shared<state_enter_game>();
    case world_enum::STATE_INTRO_MOVE:
      return std::make_shared<state_intro_move>();
    case world_enum::STATE_INTRO_DNESS_MOVE:
      return std::make_shared<state_intro_dness_move>();
    case world_enum::STATE_INTRO_PET_MOVE_BACK:
      return std::make_shared<state_intro_pet_move_back>();
    case world_enum::STATE_MOVE:
      return std::make_shared<state_move>();
    default:
      // A number without a case gives null, not a default state.
      return nullptr;
  }
}

}  // namespace vesk::stages::world
