/*
 * Settles a won run in a single enter: field rewards are collected, the dungeon record is changed
 * and saved, the achievement is reported, and the level read on the way picks the ending. Level 1
 * or below gets a notice and a timed exit, higher levels the reward grant and the popup. The state
 * owns the timer, which is how dispose can cancel an exit still pending.
 */
#include "stages/dungeon_trial/state/result/state_clear.h"

#include <algorithm>

#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "logic/achievement/achievement_enum.h"
#include "logic/achievement/achievement_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/util/timeout_obj.h"
#include "stages/dungeon_trial/dungeon_trial_enum.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/state/run_steps.h"

namespace vesk::stages::dungeon_trial::state {

// The header only forward-declares timeout_obj, so constructor and destructor are defined here,
// where unique_ptr sees the complete type.
state_clear::state_clear() : timeout_obj_(std::make_unique<logic::util::timeout_obj>()) {}
state_clear::~state_clear() = default;

void state_clear::dispose() {
  if (timeout_obj_) timeout_obj_->clear_timeout();
}

void state_clear::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = trial_stage_of(in_owner);
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  if (!data) return;
  if (auto* c = stage->controller()) (void)c->gain_all_reward();
  auto& records = contents::dungeon::logic::dungeon_info_manager::getInstance();
  // Read before the record is raised, because the branch below must judge the level just played: a
  // run at level 1 stores 2 yet still ends as the first trial.
  const int lv = trial_stage_lv();
  records.set_current_stage(common_lib::stage::stage_enum::ID_DUNGEON_TRIAL,
                            std::min(lv + 1, dungeon_trial_enum::MAX_STAGE_LV), false);
  records.add_play_count(common_lib::stage::stage_enum::ID_DUNGEON_TRIAL, false);
  records.save();
  logic::achievement::achievement_manager::getInstance().dispatch_complete(
      logic::achievement::achievement_enum::ID_TRIAL_SUCC());
  if (lv <= 1) {
    logic::notice::notice_manager::getInstance().show_notice(
        logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::TRIAL_SUCC), true, SUCC_COLOR);
    timeout_obj_->set_timeout([] { logic::game::game_etc_manager::getInstance().exit_ingame(); }, EXIT_DELAY_MS);
    return;
  }
  (void)data->take_reward();
  contents::dungeon::logic::dungeon_manager::getInstance().show_dungeon_trial_result(
      ingame_abstract::state::gained_rewards_json(*data), data->act(), true);
}

}  // namespace vesk::stages::dungeon_trial::state
