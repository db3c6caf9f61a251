#pragma once
// The brain of the side-dungeon recipe's stage: one state object per number of
// dungeon_recipe_enum, starting in the battle, with the stage base's run data.
#include "recipes/dungeon/dungeon_recipe_enum.h"
#include "recipes/dungeon/state/recipe_states.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/state/state_bridge.h"
#include "stages/ingame_abstract/state/state_idle.h"

namespace vesk::test::recipes::dungeon {

class brain final
    : public stages::ingame_abstract::listed_brain<dungeon_recipe_enum, stages::ingame_abstract::game_data_abstract,
                                                   dungeon_recipe_enum::STATE_BATTLE,
                                                   stages::ingame_abstract::state::state_idle, state::state_battle,
                                                   stages::ingame_abstract::state::state_bridge, state::state_result> {
 public:
  using listed_brain::listed_brain;
};

}  // namespace vesk::test::recipes::dungeon
