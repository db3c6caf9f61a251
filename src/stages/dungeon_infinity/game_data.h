#pragma once
// Run data of the infinity dungeon: every stage brings 20 monsters in two acts of 10;
// one kill pays round(max(earned, 1000) / 20) before the player's bonus; a 100th stage
// is a boss stage while the player stands at the front of this rebirth run.
#include "stages/ingame_abstract/game_data_abstract.h"

namespace vesk::stages::dungeon_infinity {

class game_data : public ingame_abstract::game_data_abstract {
 public:
  static constexpr int ENEMY_COUNT = 20;

  bool reset() override;
  bool is_boss_stage() const override;
  bool is_boss_appear_act() const override;

  // The enemies of a whole stage: 10 x 2 whatever the stage.
  static int calc_appear_enemy_count(int in_stage);
  // The one level of every monster of a stage.
  static int calc_enemy_lv(int in_stage);
  // The base gold of one kill before the player's bonus.
  static double base_gold_of(int in_stage);
  // Whether stage in_stage is a boss stage with in_max_this_time the best stage of the run.
  static bool is_boss_stage_of(int in_stage, int in_max_this_time);
};

}  // namespace vesk::stages::dungeon_infinity
