#pragma once
// Run data of the bolteron climb: one level is one fight in one act; kills pay no gold
// and no level is a boss stage.
#include "stages/ingame_abstract/game_data_abstract.h"

namespace vesk::stages::dungeon_bolteron {

class game_data : public ingame_abstract::game_data_abstract {
 public:
  bool reset() override;
  // One act whatever the enemy count.
  bool set_max_act(int in_enemy_count) override;
  bool is_boss_stage() const override { return false; }
  bool is_boss_appear_act() const override { return false; }

  // The one level of every enemy of a climb level: 100 per level.
  static int calc_enemy_lv(int in_level);
};

}  // namespace vesk::stages::dungeon_bolteron
