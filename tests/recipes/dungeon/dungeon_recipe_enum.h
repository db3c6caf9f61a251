#pragma once
// State numbers and constants of the side-dungeon recipe's stage: a run of a fixed battle time
// that ends on its result window.
namespace vesk::test::recipes::dungeon {

struct dungeon_recipe_enum {
  static constexpr int STATE_IDLE = 0;
  static constexpr int STATE_BATTLE = 1;
  static constexpr int STATE_BRIDGE = 2;
  static constexpr int STATE_RESULT = 3;
  static constexpr int STATE_END = 4;

  // Seconds of battle time a run lasts.
  static constexpr double RUN_TIME = 3;
};

}  // namespace vesk::test::recipes::dungeon
