/*
 * Carries both endings of a run and the reward list their popups share. A win first updates and
 * saves the dungeon record, then branches on the level that was played; a loss goes straight to
 * choosing its way out. On replays both endings take the rewards, turn the gathered list into JSON
 * and open the same popup, differing in the phase number and the success flag.
 */
#include "stages/dungeon_trial/state/state_clear.h"

#include <algorithm>

#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "logic/achievement/achievement_enum.h"
#include "logic/achievement/achievement_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "logic/util/timeout_obj.h"
#include "obj/reward/logic/reward_data.h"
#include "stages/dungeon_trial/dungeon_trial_enum.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::stages::dungeon_trial::state {

// Keeps the order of the gathered list and writes four fields per reward. Starting from an
// explicit array means an empty list gives [] and not a JSON null.
nlohmann::json trial_rewards_json(const ingame_abstract::game_data_abstract& in_data) {
  using obj::reward::logic::reward_data;
  nlohmann::json out = nlohmann::json::array();
  for (const auto& r : in_data.gain_reward_vec()) {
    // Empty pointers are skipped, so the result can be shorter than the list.
    if (!r) continue;
    out.push_back({{reward_data::KEY_TYPE, r->type()},
                   {reward_data::KEY_INDEX, r->index()},
                   {reward_data::KEY_VALUE, r->value()},
                   {reward_data::KEY_RATIO, r->ratio()}});
  }
  return out;
}

// Defined here because unique_ptr needs the complete timeout_obj, which the header only declares.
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
  constexpr int id = dungeon_trial_enum::DUNGEON_ID;
  auto& records = contents::dungeon::logic::dungeon_info_manager::getInstance();
  // This copy keeps the played level; asking again after set_current_stage could give the raised
  // one and send a first trial to the replay ending.
  const int lv = trial_stage_lv();
  // The cap makes a win at the top level store the same level again: with a maximum of 6, level 6
  // gives min(7, 6) = 6.
  records.set_current_stage(id, std::min(lv + 1, dungeon_trial_enum::MAX_STAGE_LV), false);
  records.add_play_count(id, false);
  records.save();
  logic::achievement::achievement_manager::getInstance().dispatch_complete(
      logic::achievement::achievement_enum::ID_TRIAL_SUCC());
  if (lv <= 1) {
    logic::notice::notice_manager::getInstance().show_notice(
        logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::TRIAL_SUCC), true, SUCC_COLOR);
    // The callback captures nothing, so it holds no pointer to this state or to the stage.
    timeout_obj_->set_timeout([] { logic::game::game_etc_manager::getInstance().exit_ingame(); }, EXIT_DELAY_MS);
    return;
  }
  (void)data->take_reward();
  contents::dungeon::logic::dungeon_manager::getInstance().show_dungeon_trial_result(trial_rewards_json(*data),
                                                                                     data->act(), true);
}

void state_fail::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = trial_stage_of(in_owner);
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  auto& etc = logic::game::game_etc_manager::getInstance();
  // Tested before the level and the data, so the tutorial gets its delayed exit even when run data
  // is missing.
  if (logic::services::tutorial().is_playing(tutorial::tutorial_enum::TYPE_TRIAL_INTRO)) {
    etc.exit_ingame(INTRO_FAIL_EXIT_MS);
    return;
  }
  if (trial_stage_lv() <= 1 || !data) {
    etc.exit_ingame();
    return;
  }
  (void)data->take_reward();
  // The act that was lost does not count: losing in act 2 reports 1 phase.
  contents::dungeon::logic::dungeon_manager::getInstance().show_dungeon_trial_result(trial_rewards_json(*data),
                                                                                     data->act() - 1, false);
}

}  // namespace vesk::stages::dungeon_trial::state
