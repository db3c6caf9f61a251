#pragma once
// Run data of the expedition stage: one act with one enemy, the boss. Its stage level
// is the expedition level (the current stage of the watched dungeon's record).
#include "stages/ingame_abstract/game_data_abstract.h"

namespace vesk::stages::dungeon_expedition {

class game_data : public ingame_abstract::game_data_abstract {
 public:
  bool reset() override;
  // Always one act, whatever the enemy count.
  bool set_max_act(int in_enemy_count) override;
};

}  // namespace vesk::stages::dungeon_expedition
