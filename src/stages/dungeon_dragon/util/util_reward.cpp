/*
 * Decides which ring pet a hunt will pay. make_kill_reward lets only the last monster's death
 * through, check_make_reward draws the random numbers and adds the result to the run's list, and
 * pick_ring_pet turns level and draws into an index. The clear state later takes the ring pet from
 * that list.
 */
#include "stages/dungeon_dragon/util/util_reward.h"

#include <cmath>
#include <memory>

#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "contents/equipment/logic/ring_pet/data/local_data.h"
#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_enum.h"
#include "platform/core/clock.h"
#include "stages/dungeon_dragon/dungeon_dragon_enum.h"
#include "stages/dungeon_dragon/state/dragon_state_util.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::dungeon_dragon::util {

int util_reward::pick_ring_pet(int in_stage_lv, double in_grade_draw, double in_row_draw) {
  const double p = contents::dungeon::logic::dungeon_manager::getInstance().get_ring_pet_grade_prob(
      in_stage_lv, common_lib::stage::stage_enum::ID_DUNGEON_DRAGON);
  // With a chance of 0.25, a draw of 0.1 gives grade 1 and a draw of exactly 0.25 gives grade 0.
  const int grade = p > 0 && in_grade_draw < p ? 1 : 0;
  // This 0 is a ring pet's index and gets recorded; only a negative result means there is none.
  if (grade == 0) return 0;
  const auto rows = contents::equipment::logic::ring_pet::data::local_data::getInstance().get_data_vec_using_grade(1);
  if (!rows || rows->empty()) return -1;
  // With 3 rows a draw of 0.5 gives floor(1.5) = 1, the second row. A draw of 1.0 would give 3,
  // which the next line brings back to 2.
  auto at = static_cast<std::size_t>(std::floor(in_row_draw * static_cast<double>(rows->size())));
  if (at >= rows->size()) at = rows->size() - 1;
  const auto& row = (*rows)[at];
  return row ? row->index() : -1;
}

bool util_reward::check_make_reward(ingame_abstract::stage_ingame_abstract* in_stage) {
  const int lv = state::dragon_stage_lv();
  // True with nothing recorded: the result says the kill was handled, not that a ring pet was
  // added.
  if (lv < 2) return true;
  // Drawn in its own statement, because the order in which one call's arguments are evaluated is
  // not fixed.
  const double grade_draw = platform::random();
  const int index = pick_ring_pet(lv, grade_draw, platform::random());
  if (index < 0) return true;
  (void)add_reward_using_data(
      in_stage->game_data_abstract(),
      std::make_shared<obj::reward::logic::reward_data>(obj::reward::logic::reward_enum::TYPE_RING_PET, index, 1, 1));
  return true;
}

bool util_reward::make_kill_reward(ingame_abstract::stage_ingame_abstract* in_stage, double /*in_x*/, double /*in_y*/,
                                   bool in_is_last_monster) {
  if (!in_stage || !is_enable() || !in_is_last_monster) return false;
  return check_make_reward(in_stage);
}

}  // namespace vesk::stages::dungeon_dragon::util
