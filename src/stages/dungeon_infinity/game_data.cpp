/*
 * Derives a run's figures from the stage number: gold per kill, enemy count, monster level and
 * whether a boss comes. The static functions do the sums, and reset stores the gold and counts
 * once the base reset has succeeded.
 */
#include "stages/dungeon_infinity/game_data.h"

#include <algorithm>
#include <cmath>

#include "conf.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "logic/formula/formula_manager.h"

namespace vesk::stages::dungeon_infinity {

namespace {

constexpr double MIN_STAGE_GOLD = 1000;
constexpr int ACT_SIZE = 10;
constexpr int BOSS_STAGE_STEP = 100;

// The level step of the i-th ten stages.
int level_step(int in_i) {
  if (in_i < 100) return 1;
  if (in_i < 200) return 2;
  if (in_i < 300) return 3;
  if (in_i < 1000) return 4;
  const int m = in_i / 1000;
  // From 1000 on the step grows with each further thousand: i = 1000 gives 3 + 2 * 3 / 2 = 6, i =
  // 2000 gives 3 + 3 * 4 / 2 = 9.
  return 3 + (m + 1) * (m + 2) / 2;
}

}  // namespace

int game_data::calc_appear_enemy_count(int) { return ACT_SIZE * 2; }

// Adds one step per full ten stages, so stages below 10 stay at level 1; stage 1025 has 102 tens
// and reaches 1 + 100 * 1 + 2 * 2 = 105.
int game_data::calc_enemy_lv(int in_stage) {
  const int tens = std::max(0, in_stage / 10);
  int level = 1;
  for (int i = 0; i < tens; ++i) level += level_step(i);
  return level;
}

double game_data::base_gold_of(int in_stage) {
  const double earned =
      std::max(logic::formula::formula_manager::getInstance().get_earn_gold_using_stage(in_stage), MIN_STAGE_GOLD);
  return std::round(earned / ENEMY_COUNT);
}

bool game_data::is_boss_stage_of(int in_stage, int in_max_this_time) {
  if (in_stage < 1 || in_stage % BOSS_STAGE_STEP != 0) return false;
  // With stage jump on, a 100th stage behind the run's best still has its boss.
  return conf::is_stage_jump() || in_stage >= in_max_this_time;
}

bool game_data::reset() {
  if (!game_data_abstract::reset()) return false;
  const int s = stage_level();
  const int count = calc_appear_enemy_count(s);
  set_gold_per_unit(base_gold_of(s));
  set_enemy_count(count);
  set_max_act(count);
  return true;
}

bool game_data::is_boss_stage() const {
  return is_boss_stage_of(stage_level(),
                          contents::dungeon::logic::dungeon_info_manager::getInstance().get_max_stage_this_time());
}

bool game_data::is_boss_appear_act() const { return is_boss_stage() && is_last_act(); }

}  // namespace vesk::stages::dungeon_infinity
