/*
 * Turns a kill into drops. Both hooks refuse a null stage, a stage that is no longer current or
 * missing run data, then pay gold through the base class, and on the last kill go on to the reward
 * box. check_make_reward_box() uses the stage and its data untested, so it relies on those guards.
 * Whether a box drops and which grade it gets are decided apart, the grade last.
 */
#include "stages/ingame_abstract/util/util_reward.h"

#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "logic/services/rebirth_service.h"
#include "logic/services/registry.h"
#include "logic/services/reward_box_service.h"
#include "logic/services/tutorial_service.h"
#include "obj/unit/unit_enum.h"
#include "platform/core/clock.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::ingame_abstract::util {

namespace {
constexpr int TUTORIAL_REWARD_BOX = 6;
constexpr int ABILITY_REWARD_BOX_GRADE_C_PROB_ADD = 111;
constexpr int FIRST_RUN_GRADE_C_STAGE = 100;
}  // namespace

bool util_reward::make_reward_after_monster_dead(ingame_abstract::stage_ingame_abstract* in_stage, double in_x,
                                                 double in_y, double /*in_offset*/, bool in_is_last_monster,
                                                 int /*in_unit_type*/, int /*in_unit_index*/) {
  if (!in_stage || !is_enable() || !in_stage->game_data_abstract()) return false;
  // A draw below 0.05 pays three kills' gold as one pack; any other pays one kill's gold and shows
  // it as coins.
  if (platform::random() < GOLD_PACK_PROB)
    make_reward_gold_pack(in_stage, in_x, in_y);
  else
    make_reward_gold(in_stage, in_x, in_y, random_gold_count(), 0, true, true);
  if (in_is_last_monster) check_make_reward_box(in_stage, in_x, in_y);
  return true;
}

bool util_reward::make_reward_after_boss_dead(ingame_abstract::stage_ingame_abstract* in_stage, double in_x,
                                              double in_y, bool in_is_last_monster, int in_unit_type,
                                              int in_unit_index) {
  if (!in_stage || !is_enable() || !in_stage->game_data_abstract()) return false;
  make_reward_gold_box(in_stage, in_x, in_y);
  // The false keeps the material subject to its chance; a kill without one still returns true.
  check_make_boss_material(in_stage, in_unit_type, in_unit_index, in_x, in_y, false);
  if (in_is_last_monster) check_make_reward_box(in_stage, in_x, in_y);
  return true;
}

bool util_reward::check_make_reward_box(ingame_abstract::stage_ingame_abstract* in_stage, double in_x, double in_y) {
  auto* data = in_stage->game_data_abstract();
  if (logic::services::reward_boxes().is_full()) return false;
  if (!data->is_last_act_for_reward()) return false;
  const int stage_level = data->stage_level();
  if (stage_level % APPEAR_PER_STAGE != 0) return false;
  // Stages below the reported maximum give no box: with a maximum of 60, stage 40 stops here and
  // stage 60 passes.
  if (stage_level < contents::dungeon::logic::dungeon_info_manager::getInstance().get_max_stage_this_time())
    return false;
  return make_reward(in_stage, TYPE_REWARD_BOX, reward_box_grade(stage_level), 1, in_x, in_y);
}

int util_reward::reward_box_grade(int in_stage_level) const {
  // The test builds draw every grade by chance, without the beginner's rules.
  if (!conf::is_test()) {
    if (!logic::services::tutorial().is_exist(TUTORIAL_REWARD_BOX)) return GRADE_D;
    // Before the first rebirth stages 20 to 80 give D and stage 100 gives C; stage 120 already
    // falls through to the draw.
    if (logic::services::rebirth().rebirth_count() == 0 && in_stage_level <= FIRST_RUN_GRADE_C_STAGE)
      return in_stage_level == FIRST_RUN_GRADE_C_STAGE ? GRADE_C : GRADE_D;
  }
  // The ability's ratio is added, not multiplied: a ratio of 0.05 makes the chance 0.15.
  const double chance =
      GRADE_C_PROB + logic::global_buff::global_buff_ability_manager::getInstance().get_ratio(
                         ABILITY_REWARD_BOX_GRADE_C_PROB_ADD,
                         static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id()),
                         obj::unit::unit_enum::TEAM_MY, obj::unit::unit_enum::UNIT_TYPE_TEAM, 1, -1, -1);
  return platform::random() < chance ? GRADE_C : GRADE_D;
}

}  // namespace vesk::stages::ingame_abstract::util
