/*
 * Derives a run's numbers from the current progression stage: enemy count, enemy level, gold per
 * kill and whether a boss comes. The static helpers are pure steps on a given stage number, while
 * stage and best_stage read the dungeon record on each call. reset reads the stage once and feeds
 * it to the helpers, so count and gold belong to the same stage.
 */
#include "stages/dungeon_story/game_data.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "logic/formula/formula_manager.h"
#include "platform/core/trace.h"

namespace vesk::stages::dungeon_story {

namespace {

constexpr double MIN_STAGE_GOLD = 150;

// The id of the running dungeon, which selects the record; not the progression number inside it.
int current_stage_id() { return static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id()); }

}  // namespace

int game_data::stage() {
  return contents::dungeon::logic::dungeon_info_manager::getInstance().get_current_stage(current_stage_id());
}

int game_data::best_stage() {
  return contents::dungeon::logic::dungeon_info_manager::getInstance().get_max_stage_all_time(current_stage_id());
}

int game_data::enemy_count_of(int in_stage) {
  if (in_stage <= 1) return 3;
  if (in_stage < 5) return 2;
  if (in_stage < 10) return 3;
  if (in_stage < 20) return 4;
  if (in_stage < 30) return 5;
  if (in_stage < 50) return 6;
  if (in_stage < 70) return 7;
  if (in_stage < 90) return 8;
  if (in_stage < 100) return 9;
  // Integer division adds one enemy per ten stages: 155 gives 15 and 199 gives 19, which leads up
  // to the flat 20 from 200 on.
  if (in_stage < 200) return 10 + (in_stage - 100) / 10;
  return 20;
}

// Each ten stages add one step, and the step itself grows. Stage 100 makes 10 passes of step 1, so
// level 11; stage 1010 makes 101 passes, the last of step 2, so 103, and the two late bonuses make
// it 143.
int game_data::enemy_level_of(int in_stage) {
  if (conf::is_story_test()) return 1;
  const int passes = std::max(0, in_stage / 10);
  int level = 1, step = 1, increment = 1;
  for (int i = 0; i < passes; ++i) {
    // Raised before the step below uses it: at pass 1000 the step goes from 10 to 12, not 11.
    if (i > 0 && i % 1000 == 0) ++increment;
    if (i > 0 && i % 100 == 0) step += increment;
    level += step;
  }
  if (in_stage > 900) level += 10;
  if (in_stage > 1000) level += 30;
  return level;
}

double game_data::base_gold_of(int in_stage) {
  const double earned =
      std::max(logic::formula::formula_manager::getInstance().get_earn_gold_using_stage(in_stage), MIN_STAGE_GOLD);
  // Splits the stage's gold over its enemies: the floor of 150 at stage 1, with 3 enemies, gives
  // 50 each.
  return std::round(earned / enemy_count_of(in_stage));
}

bool game_data::reset() {
  if (!game_data_abstract::reset()) return false;
  const int s = stage();
  const int count = enemy_count_of(s);
  const double base_gold = base_gold_of(s);
  set_gold_per_unit(base_gold);
  set_enemy_count(count);
  // As many acts as enemies at most.
  set_max_act(count);
  platform::trace("dungeon_story", "start stage " + std::to_string(s) + ": " + std::to_string(count) +
                                       " enemies, gold per kill " + std::to_string(static_cast<long>(gold_per_unit())) +
                                       " (base " + std::to_string(static_cast<long>(base_gold)) + ")");
  return true;
}

bool game_data::is_boss_stage() const {
  const int s = stage();
  if (s < 1 || s % 100 != 0) return false;
  if (conf::is_story_test() || conf::is_balancing_test()) return true;
  // A stage already passed has no boss: stage 300 has one at best stage 300, but none at 450.
  return s >= best_stage();
}

bool game_data::is_boss_appear_act() const { return is_boss_stage() && is_last_act(); }

}  // namespace vesk::stages::dungeon_story
