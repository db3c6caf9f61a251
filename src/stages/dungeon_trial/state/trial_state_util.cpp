#include "stages/dungeon_trial/state/trial_state_util.h"

#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "obj/reward/logic/reward_data.h"
#include "stages/dungeon_trial/dungeon_trial_enum.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"

namespace vesk::stages::dungeon_trial::state {

int trial_stage_lv() {
  return contents::dungeon::logic::dungeon_info_manager::getInstance().get_current_stage(
      dungeon_trial_enum::DUNGEON_ID);
}

void set_trial_profile_phase(stage_dungeon_trial& in_stage, int in_act) {
  if (auto* hud = in_stage.hud_btm())
    hud->set_profile_text_btm(contents::dungeon::logic::dungeon_manager::getInstance().str_trial_phase(in_act));
}

nlohmann::json trial_rewards_json(const ingame_abstract::game_data_abstract& in_data) {
  using obj::reward::logic::reward_data;
  nlohmann::json out = nlohmann::json::array();
  for (const auto& r : in_data.gain_reward_vec()) {
    if (!r) continue;
    out.push_back({{reward_data::KEY_TYPE, r->type()},
                   {reward_data::KEY_INDEX, r->index()},
                   {reward_data::KEY_VALUE, r->value()},
                   {reward_data::KEY_RATIO, r->ratio()}});
  }
  return out;
}

}  // namespace vesk::stages::dungeon_trial::state
