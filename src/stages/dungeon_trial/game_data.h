#pragma once
// Run data of the trial: three acts, one per phase, and always a boss stage; the big
// monster comes only in the last act.
#include "stages/ingame_abstract/game_data_abstract.h"

namespace vesk::stages::dungeon_trial {

class game_data : public ingame_abstract::game_data_abstract {
 public:
  // The base reset (act 1, rewards emptied), then three acts.
  bool reset() override;
  // Always three acts, whatever the enemy count given.
  bool set_max_act(int in_enemy_count) override;
  bool is_boss_stage() const override { return true; }
  bool is_boss_appear_act() const override;
};

}  // namespace vesk::stages::dungeon_trial
