#pragma once
// Run data of the dragon hunt: every hunt is one act against one enemy.
#include "stages/ingame_abstract/game_data_abstract.h"

namespace vesk::stages::dungeon_dragon {

class game_data : public ingame_abstract::game_data_abstract {
 public:
  // The base reset, then one enemy and one act.
  bool reset() override;
  // Always one act, whatever the enemy count given.
  bool set_max_act(int in_enemy_count) override;
};

}  // namespace vesk::stages::dungeon_dragon
