#pragma once
// Run data of the main progression dungeon: at every start it fixes the stage's enemy
// count, its acts and the gold of one kill for the current stage S of the dungeon
// record; a 100th stage at (or past) the best-ever stage B is a boss stage.
#include "stages/ingame_abstract/game_data_abstract.h"

namespace vesk::stages::dungeon_story {

class game_data : public ingame_abstract::game_data_abstract {
 public:
  bool reset() override;
  bool is_boss_stage() const override;
  bool is_boss_appear_act() const override;

  // The current stage of the record of the current stage id, read afresh.
  static int stage();
  static int best_stage();
  // Enemies of a whole stage (at least 1).
  static int enemy_count_of(int in_stage);
  // The one level of every monster of a stage.
  static int enemy_level_of(int in_stage);
  // The base gold of one kill before the player's bonus: round(max(earned, 150) / E).
  static double base_gold_of(int in_stage);
};

}  // namespace vesk::stages::dungeon_story
