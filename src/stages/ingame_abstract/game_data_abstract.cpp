/*
 * Keeps the numbers of one battle run: acts, enemy count, gold per unit and the rewards gathered
 * so far. Gold and star stones go to the user at once, while other rewards wait in a list until
 * take_reward pays them, so a run that ends without that call loses only the list. The act sizes
 * are worked out from the enemy count and the act count, which are set separately and should come
 * from the same number.
 */
#include "stages/ingame_abstract/game_data_abstract.h"

#include <algorithm>
#include <cmath>

#include "common_lib/stage/stage_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/game_note_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_manager.h"
#include "platform/core/trace.h"

namespace vesk::stages::ingame_abstract {

game_data_abstract::game_data_abstract() { game_data_abstract::init(); }

game_data_abstract::~game_data_abstract() = default;

void game_data_abstract::init() {
  is_pause_ = false;
  game_speed_ = 1;
  game_speed_skeleton_ = 1;
  act_ = 1;
  max_act_ = 1;
  appear_enemy_count_ = 1;
  is_battle_clear_ = false;
  gold_per_unit_ = 0;
  gain_reward_vec_.clear();
  did_gain_ad_reward_ = false;
  did_take_reward_ = false;
  is_game_end_ing_ = false;
  is_loaded_all_units_ = false;
}

// Prepares another run but keeps the game speed, pause flag, enemy count and gold per unit, which
// init would also reset. After clear it refuses, since neither init nor reset lowers that flag.
bool game_data_abstract::reset() {
  if (is_cleared_) return false;
  act_ = 1;
  max_act_ = 1;
  is_battle_clear_ = false;
  did_take_reward_ = false;
  is_game_end_ing_ = false;
  did_gain_ad_reward_ = false;
  is_loaded_all_units_ = false;
  gain_reward_vec_.clear();
  return true;
}

bool game_data_abstract::set_max_act(int in_enemy_count) {
  if (in_enemy_count < 1) return false;
  // Rounds up to acts of at most ten: 10 enemies give 19 / 10 = 1 act, 11 give 2 and 25 give 34 /
  // 10 = 3.
  max_act_ = (in_enemy_count + 9) / 10;
  return true;
}

bool game_data_abstract::clear() {
  init();
  // Set after init, which would put the act back to 1.
  act_ = 0;
  is_cleared_ = true;
  return true;
}

int game_data_abstract::current_act_appear_enemy_count() const {
  const int n = appear_enemy_count_;
  // Keeps the divisions below from dividing by zero.
  const int m = std::max(1, max_act_);
  if (act_ < m) return n <= 10 ? n : n / m;
  if (n % 10 == 0) return 10;
  // Earlier acts round the share down and the last one rounds it up: 25 enemies in 3 acts give 8,
  // 8 and 27 / 3 = 9.
  return (n + m - 1) / m;
}

bool game_data_abstract::set_enemy_count(int in_count) {
  if (in_count < 1) return false;
  appear_enemy_count_ = in_count;
  return true;
}

bool game_data_abstract::set_gold_per_unit(double in_default_gold) {
  const double ratio = logic::game::game_etc_manager::getInstance().get_gold_add_ratio();
  // The bonus is rounded to the nearest whole, halves up: 10 gold at a ratio of 0.25 adds
  // floor(2.5 + 0.5) = 3, so 13 per unit. The result is never below 1, the least add_gain_gold
  // accepts.
  const double add = std::floor(in_default_gold * ratio + 0.5);
  gold_per_unit_ = std::max(1.0, in_default_gold + add);
  platform::trace("game_data_abstract", "gold_per_unit default " + std::to_string(in_default_gold) + " ratio " +
                                            std::to_string(ratio) + " result " + std::to_string(gold_per_unit_));
  return true;
}

bool game_data_abstract::take_a_gold() { return add_gain_gold(gold_per_unit_); }

bool game_data_abstract::add_gain_gold(double in_gold) {
  if (in_gold < 1) return false;
  // The note is written only after the user's gold has really grown.
  if (!logic::user::user_data::getInstance().gold_add(in_gold, "", false)) return false;
  (void)::vesk::logic::services::game_notes().gold_take(in_gold);
  return true;
}

bool game_data_abstract::add_gain_star_stone(double in_value) {
  if (in_value < 1) return false;
  return logic::user::user_data::getInstance().star_stone_add(in_value, "stage", false);
}

bool game_data_abstract::add_reawrd_during_game(const reward_ptr& in_reward) {
  if (!in_reward) return false;
  // Additional data belongs to one particular reward, so such a reward gets its own entry and is
  // not summed into another.
  if (in_reward->additional_data().has_value()) {
    gain_reward_vec_.push_back(in_reward);
    return true;
  }
  for (auto& r : gain_reward_vec_) {
    if (r->type() == in_reward->type() && r->index() == in_reward->index()) {
      r->set_value(r->value() + in_reward->value());
      return true;
    }
  }
  // The list keeps the object it was handed, so later merges raise the value of that same object.
  gain_reward_vec_.push_back(in_reward);
  return true;
}

game_data_abstract::reward_ptr game_data_abstract::get_same_reward(const reward_ptr& in_reward) const {
  if (!in_reward || in_reward->additional_data().has_value() || gain_reward_vec_.empty()) return nullptr;
  for (const auto& r : gain_reward_vec_) {
    if (r->type() == in_reward->type() && r->index() == in_reward->index()) return r;
  }
  return nullptr;
}

bool game_data_abstract::take_reward() {
  if (did_take_reward_) return false;
  // The flag goes up before the payout, so a second call pays nothing until init or reset lowers
  // it.
  did_take_reward_ = true;
  auto& rewards = obj::reward::logic::reward_manager::getInstance();
  for (const auto& r : gain_reward_vec_)
    rewards.take(r->type(), r->index(), r->value(), r->additional_data(), false, true);
  return true;
}

int game_data_abstract::stage_level() const {
  // The level is asked from the dungeon service on each call and not stored, so it follows a
  // change of stage during the run.
  const auto id = static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  return logic::services::dungeons().get_current_stage(id);
}

}  // namespace vesk::stages::ingame_abstract
