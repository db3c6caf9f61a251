// Rewards on the field: kill drops through the kind's reward utility, the gold and
// star-stone showers, the reward manager's gold, collecting every drop and the field
// buff doll. Showers and the reward manager's gold are paid when their event arrives;
// the drops only show it.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "common_lib/event/common_event.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/services/rebirth_service.h"
#include "logic/services/registry.h"
#include "obj/reward/logic/reward_manager.h"
#include "obj/reward/ui/item/reward_abstract.h"
#include "obj/reward/ui/reward_list.h"
#include "platform/core/clock.h"
#include "platform/core/event_loop.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/game_ui/buff_doll.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"
#include "stages/ingame_abstract/util/util_reward_abstract.h"

namespace vesk::stages::ingame_abstract {

using logic::battle::battle_manager;

namespace {

constexpr int TYPE_STAR_STONE = 1;
constexpr int TYPE_GOLD = 2;
constexpr double SHOWER_START_Y = -50;
// Screen y grows downward, so subtracting this lands a drop 50 above the random ground point
// chosen for it.
constexpr double SHOWER_LAND_RAISE = 50;
constexpr double SHOWER_MAX_DELAY_S = 0.5;
constexpr double GAIN_ALL_MAX_DELAY_S = 0.3;
constexpr double BUFF_DOLL_PROB = 0.15;
constexpr double BUFF_DOLL_X_PAST_EDGE = 50;
constexpr double BUFF_DOLL_Y = 240;
// Applies while the rebirth count is below 1; from the first rebirth on, level 1 is enough.
constexpr int BUFF_DOLL_MIN_LEVEL_BEFORE_REBIRTH = 30;

// Scales one random draw onto the range: a draw of 0 gives in_min, 0.5 the middle.
double uniform(double in_min, double in_max) { return in_min + platform::random() * (in_max - in_min); }

// Shower drops are made one per frame, each falling straight from above the screen into
// the ground band. A drop whose controller was cleared, or whose field is gone, is not made.
void rain(const std::shared_ptr<obj::reward::ui::reward_list>& in_list, const platform::owner_token& in_token,
          int in_type, double in_value, int in_count) {
  // Held weakly so that waiting timers don't keep the field's list alive after its stage has
  // dropped it.
  std::weak_ptr<obj::reward::ui::reward_list> weak_list = in_list;
  for (int i = 0; i < in_count; ++i) {
    // All timers are queued at once with growing delays: drop 0 waits one FRAME_MS, drop 9 waits
    // ten. They sit on the shared event loop, which outlives the controller, so the token guard is
    // what ties them to it.
    platform::event_loop::getInstance().set_timeout(in_token.guard([weak_list, in_type, in_value] {
      auto list = weak_list.lock();
      if (!list) return;
      const auto& etc = logic::game::game_etc_manager::getInstance();
      const double x = platform::random() * logic::enums::WIDTH;
      const double y = uniform(etc.ground_pos_y_min(), etc.ground_pos_y_max()) - SHOWER_LAND_RAISE;
      const double delay = battle_manager::getInstance().game_speed_divide(uniform(0, SHOWER_MAX_DELAY_S));
      // Start and landing share the same x, which makes the fall vertical.
      list->make(in_type, 1, in_value, x, SHOWER_START_Y, x, y, true, delay, {});
    }),
                                                    battle_manager::FRAME_MS * (i + 1));
  }
}

}  // namespace

// Part of clear(). Renewing the token affects only drops still waiting on a timer; those already
// made belong to the stage's reward list and are not touched here.
void controller_abstract::clear_reward() {
  // A fresh token: the drops waiting on the old one are not made.
  reward_timer_token_.renew();
  if (util_reward_) util_reward_->clear();
}

// Answers false when the kind set no reward utility. in_is_add_real is handed on unchanged, so a
// caller that has already paid the gold must pass false.
bool controller_abstract::make_reward_gold(double in_src_x, double in_src_y, int in_count, double in_offset,
                                           bool in_use_delay, bool in_is_add_real) {
  return util_reward_ &&
         util_reward_->make_reward_gold(stage_, in_src_x, in_src_y, in_count, in_offset, in_use_delay, in_is_add_real);
}

// The base makes nothing and answers false. onMakeReward calls this virtual, so its event has no
// effect in a kind that doesn't override it.
bool controller_abstract::make_reward(int in_type, int in_index, double in_value, double in_src_x, double in_src_y,
                                      int in_dest_index, double in_offset, bool in_is_alpha_ani,
                                      const std::any& in_additional_info, bool in_is_ad_reward) {
  (void)in_type, (void)in_index, (void)in_value, (void)in_src_x, (void)in_src_y, (void)in_dest_index, (void)in_offset,
      (void)in_is_alpha_ani, (void)in_additional_info, (void)in_is_ad_reward;
  return false;
}

bool controller_abstract::make_reward_for_tuto(int in_type, int in_index, double in_x, double in_y) {
  return util_reward_ && util_reward_->make_reward_for_tuto(stage_, in_type, in_index, in_x, in_y);
}

// False only when there is nothing to collect; otherwise true, whatever the single drops answer.
bool controller_abstract::gain_all_reward() {
  if (!stage_ || !stage_->reward_list() || stage_->reward_list()->data().empty()) return false;
  // A snapshot: a collected drop may leave the list while the walk runs.
  const auto drops = stage_->reward_list()->data();
  auto& bm = battle_manager::getInstance();
  for (const auto& drop : drops) {
    // Each drop draws its own delay, so the collection is spread out instead of happening in one
    // instant.
    if (drop) drop->touch_reward(bm.game_speed_divide(uniform(0, GAIN_ALL_MAX_DELAY_S)));
  }
  return true;
}

// The random draw comes last, so it is spent only when every other condition holds. Until the doll
// has shown, each further call in act 1 draws again.
bool controller_abstract::check_make_buff_doll() {
  if (conf::is_fps_test()) return false;
  auto* data = stage_ ? stage_->game_data_abstract() : nullptr;
  if (!data || data->act() != 1 || data->is_boss_appear_act()) return false;
  const auto& doll = stage_->buff_doll();
  if (!doll || doll->did_show()) return false;
  // With no rebirth yet, stage level 29 is refused and 30 goes on to the draw.
  const int min_level = logic::services::rebirth().rebirth_count() < 1 ? BUFF_DOLL_MIN_LEVEL_BEFORE_REBIRTH : 1;
  if (data->stage_level() < min_level) return false;
  if (platform::random() > BUFF_DOLL_PROB) return false;
  // Outside the right edge, from where the field scrolls it in.
  doll->set_position(static_cast<float>(logic::enums::WIDTH + BUFF_DOLL_X_PAST_EDGE), static_cast<float>(BUFF_DOLL_Y));
  // The position must be set first, so that the doll doesn't appear at its old place.
  return doll->show();
}

// Bosses and ordinary monsters take separate paths in the kind's utility; nothing happens without
// a utility, stage or run data.
void controller_abstract::onMakeRewardAfterMonsterDead(const battle_manager::reward_after_monster_dead_data& in_data) {
  if (!util_reward_ || !stage_ || !stage_->game_data_abstract()) return;
  if (in_data.is_boss) {
    util_reward_->make_reward_after_boss_dead(stage_, in_data.x, in_data.y, in_data.is_last_monster, in_data.unit_type,
                                              in_data.unit_index);
  } else {
    util_reward_->make_reward_after_monster_dead(stage_, in_data.x, in_data.y, 0, in_data.is_last_monster,
                                                 in_data.unit_type, in_data.unit_index);
  }
}

void controller_abstract::onMakeRewardGoldShower(int in_count) {
  if (!common_lib::stage::stage_manager::getInstance().is_current_stage_dungeon_normal() || in_count < 1) return;
  auto* data = stage_ ? stage_->game_data_abstract() : nullptr;
  if (!data || !stage_->reward_list()) return;
  // A drop is worth a fifth of the unit gold in whole numbers, never below 1. Unit gold 12 gives 2
  // a drop, so a shower of 10 pays 20; unit gold 3 still gives 1.
  const double value = std::max(std::round(data->gold_per_unit() / 5), 1.0);
  // The whole sum is paid before any drop exists, so drops that are never made cost the player
  // nothing. If the payment is refused, no shower falls.
  if (!data->add_gain_gold(value * in_count)) return;
  rain(stage_->reward_list(), reward_timer_token_, TYPE_GOLD, value, in_count);
}

void controller_abstract::onMakeRewardStarStoneShower(int in_count) {
  if (!common_lib::stage::stage_manager::getInstance().is_current_stage_dungeon_normal() || in_count < 1) return;
  auto* data = stage_ ? stage_->game_data_abstract() : nullptr;
  if (!data || !stage_->reward_list()) return;
  if (!data->add_gain_star_stone(in_count)) return;
  // Each drop stands for one stone, so the number of drops equals the amount just paid.
  rain(stage_->reward_list(), reward_timer_token_, TYPE_STAR_STONE, 1, in_count);
}

// Expects a JSON object, since value() throws on anything else. A missing "count" or
// "value_offset" falls back to 0 and ends the call without paying.
void controller_abstract::onMakeRewardGold(const nlohmann::json& in_data) {
  const int count = in_data.value("count", 0);
  auto* data = stage_ ? stage_->game_data_abstract() : nullptr;
  if (count < 1 || !data || !stage_->reward_list()) return;
  // This is the total, not a price per drop: unit gold 40 with offset 2.5 pays 100, whether count
  // is 1 or 5.
  const double gold = data->gold_per_unit() * in_data.value("value_offset", 0.0);
  if (gold < 1 || !data->add_gain_gold(gold)) return;
  // The final false keeps the utility from adding gold that was paid just above.
  make_reward_gold(in_data.value("src_x", 0.0), in_data.value("src_y", 0.0), count, 0, false, false);
}

// Missing type and index arrive as -1, so an override must cope with that value. The result is
// ignored.
void controller_abstract::onMakeReward(const nlohmann::json& in_data) {
  make_reward(in_data.value("type", -1), in_data.value("index", -1), in_data.value("value", 0.0),
              in_data.value("src_x", 0.0), in_data.value("src_y", 0.0), 0, in_data.value("offset", 0.0), false, {},
              in_data.value("is_ad_reward", false));
}

}  // namespace vesk::stages::ingame_abstract
