#pragma once
// Run data of the arena fight: one enemy count, one act, so act 1 is always the last act
// (the framework's end sequence starts when a side's last unit dies).
#include "stages/ingame_abstract/game_data_abstract.h"

namespace vesk::stages::ingame_abstract::pvp {

class game_data : public ingame_abstract::game_data_abstract {
 public:
  bool reset() override;
  // One act whatever the count.
  bool set_max_act(int in_enemy_count) override;
};

}  // namespace vesk::stages::ingame_abstract::pvp
