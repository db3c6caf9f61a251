/*
 * Turns a week's distance into rebirth points through a table of bands, pays them at the week's
 * end, and charges for entries and extra time. The path runs from the stored record to its band,
 * the band's ratio and the rounded points; only after payment is the record rolled over. Records,
 * free games and the count of time additions live in dungeon_time_attack_info_manager, while this
 * class holds the band table, the poll's elapsed seconds and the flag that allows time to be
 * bought.
 */
#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_manager.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "contents/dungeon/logic/dungeon_connect_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_info_manager.h"
#include "logic/formula/formula_manager.h"
#include "logic/game/game_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/ranking_service.h"
#include "logic/services/rebirth_service.h"
#include "logic/services/shop_service.h"
#include "logic/user/user_data.h"
#include "platform/core/reset_registry.h"
#include "platform/core/trace.h"

namespace vesk::contents::dungeon::logic::dungeon_time_attack {

namespace {

constexpr int32_t PAY_TYPE_STAR_STONE = 1;

// Halves round up.
double round_half_up(double in_value) { return std::floor(in_value + 0.5); }

}  // namespace

dungeon_time_attack_manager& dungeon_time_attack_manager::getInstance() {
  static dungeon_time_attack_manager instance;
  // The joined clear resets the poll and the result flag but leaves the band table, which is
  // filled only in the constructor.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

dungeon_time_attack_manager::dungeon_time_attack_manager() {
  // 0.80 to 1.50 by 0.05 up to band 15, then 1.6 to 2.0 by 0.1.
  for (int32_t band = REWARD_INDEX_MIN; band <= REWARD_INDEX_MAX; ++band) {
    // Band 15 gives (80 + 70) / 100 = 1.50 and band 16 gives (150 + 10) / 100 = 1.60, so the two
    // formulas meet without a gap. Working in whole hundredths avoids the drift of adding 0.05
    // repeatedly.
    const double ratio = band <= 15 ? (80 + 5 * (band - 1)) / 100.0 : (150 + 10 * (band - 15)) / 100.0;
    dungeon_time_attack_reward_data row;
    row.index = band;
    row.reward = obj::reward::logic::reward_data(27, 0, ratio, 1);
    reward_map_.emplace(band, row);
  }
}

const dungeon_time_attack_reward_data* dungeon_time_attack_manager::get_reward_item(int32_t in_band) const {
  const auto it = reward_map_.find(in_band);
  // The pointer stays valid as long as the manager does, because the map isn't changed after
  // construction.
  return it == reward_map_.end() ? nullptr : &it->second;
}

int32_t dungeon_time_attack_manager::get_distance_index(int32_t in_distance) {
  if (in_distance < 1) return -1;
  // A distance belongs to the last band whose start it has reached: 10 is in band 1 because band 2
  // starts at 11, and 11 is in band 2. The loop stops before the last band, which takes everything
  // from 191 up.
  for (int32_t band = REWARD_INDEX_MIN; band < REWARD_INDEX_MAX; ++band)
    if (get_distance_min(band + 1) > in_distance) return band;
  return REWARD_INDEX_MAX;
}

int32_t dungeon_time_attack_manager::get_distance_min(int32_t in_band) {
  if (in_band < REWARD_INDEX_MIN || in_band > REWARD_INDEX_MAX) return -1;
  return DISTANCE_OFFSET * (in_band - 1) + 1;
}

int32_t dungeon_time_attack_manager::get_distance_max(int32_t in_band) {
  if (in_band < REWARD_INDEX_MIN || in_band > REWARD_INDEX_MAX) return -1;
  // Band 3 runs from 21 to 30. The last band's maximum is only the figure returned here;
  // get_distance_index puts longer distances in that band as well.
  return in_band == REWARD_INDEX_MAX ? DISTANCE_MAX_LAST : DISTANCE_OFFSET * in_band;
}

double dungeon_time_attack_manager::calc_week_points(int32_t in_this_week, int32_t in_best, double in_base) const {
  if (in_this_week < 1) return 0;
  const auto* band = get_reward_item(get_distance_index(in_this_week));
  if (!band || band->reward_value() <= 0) return 0;
  double ratio = band->reward_value();
  // The bonus is added to the ratio, not multiplied: a new best in band 3 pays 0.90 + 0.20 = 1.10,
  // so a base of 1000 gives 1100. Equalling the best earns no bonus.
  if (in_this_week > in_best) ratio += NEW_RECORD_ADD_RATIO;
  const double points = round_half_up(in_base * ratio);
  // A base of 0.5 at ratio 0.80 gives 0.4, which rounds to 0 and pays nothing.
  return points < 1 ? 0 : points;
}

double dungeon_time_attack_manager::calc_week_reward() const {
  const auto& record = dungeon_time_attack_info_manager::getInstance();
  auto& dungeons = dungeon_info_manager::getInstance();
  // The base follows the best normal-dungeon stage of all time, so it doesn't depend on the time
  // attack itself.
  const double base = vesk::logic::formula::formula_manager::getInstance().get_earn_rebirth_point(
      dungeons.get_max_stage_all_time(dungeons.get_normal_dungeon_index()));
  return calc_week_points(record.record_this_week(), record.record_max(), base);
}

bool dungeon_time_attack_manager::period_end(double* out_points) {
  auto& record = dungeon_time_attack_info_manager::getInstance();
  // Read now because the roll-over sets it to 0 and the popup still has to show it.
  const int32_t distance = record.record_this_week();
  // The week is paid before the roll-over, so the best compared is that of earlier weeks.
  const double points = calc_week_reward();
  if (out_points) *out_points = points >= 1 ? points : 0;
  // With nothing due, the wallet, stone total, ranking and popup are skipped, but the roll-over
  // and the forced sync below still run.
  if (points >= 1) {
    (void)vesk::logic::user::user_data::getInstance().rebirth_point_add(points, REASON_REWARD, true);
    // The stone total is kept apart from the wallet and must grow by the same points; the ranking
    // is then sent the new total, not the week's share.
    auto& rebirth = vesk::logic::services::rebirth();
    (void)rebirth.add_rebirth_stone_total(points);
    (void)vesk::logic::services::ranking().ranking_rebirth_stone_set(rebirth.rebirth_stone_total());
    (void)vesk::logic::services::popups().show(common_lib::popup::popup_enums::POPUP_DUNGEON_TIME_ATTACK_REWARD_TAKE,
                                               nlohmann::json{{"record", distance}, {"reward_value", points}});
  }
  (void)record.period_end();
  (void)vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true);
  return true;
}

void dungeon_time_attack_manager::period_end_again(double in_points, const nlohmann::json& in_seen) {
  // The wallet is left alone here, since adding the points again would pay the week twice.
  if (in_points >= 1) {
    auto& rebirth = vesk::logic::services::rebirth();
    (void)rebirth.add_rebirth_stone_total(in_points);
    (void)vesk::logic::services::ranking().ranking_rebirth_stone_set(rebirth.rebirth_stone_total());
  }
  auto& record = dungeon_time_attack_info_manager::getInstance();
  // The distance is checked as a 64-bit value before it is narrowed to int32_t. A null, a missing
  // key, a wrong type or a value out of range falls through to the plain roll-over.
  if (in_seen.is_object() && in_seen.contains("r_tw") && in_seen.at("r_tw").is_number_integer() &&
      in_seen.at("r_tw").get<int64_t>() >= 0 && in_seen.at("r_tw").get<int64_t>() <= INT32_MAX) {
    // A missing ratio is taken as 0. No ratio of 0 or more is below that, so a copy with an equal
    // distance is treated as the old record.
    const auto hp = in_seen.find("r_hp");
    (void)record.period_end_again(in_seen.at("r_tw").get<int32_t>(),
                                  hp != in_seen.end() && hp->is_number() ? hp->get<double>() : 0);
    // Going on would roll the week over a second time and take away a record just kept for the new
    // week.
    return;
  }
  (void)record.period_end();
}

nlohmann::json dungeon_time_attack_manager::seen_before_period_end() {
  const auto& record = dungeon_time_attack_info_manager::getInstance();
  // Must be called before period_end, which zeroes both values. The keys are the ones
  // period_end_again looks up.
  return nlohmann::json{{"r_tw", record.record_this_week()}, {"r_hp", record.remain_hp_ratio()}};
}

bool dungeon_time_attack_manager::use_admission_fee(bool in_is_real) {
  auto& record = dungeon_time_attack_info_manager::getInstance();
  // Free games go first, and a test call leaves their count untouched, so testing and then paying
  // uses one game.
  if (record.free_count() > 0) {
    if (in_is_real) (void)record.free_count_sub();
    return true;
  }
  auto& shop = vesk::logic::services::shop();
  const auto price = shop.calc_product_cost_info(GOODS_DIRECT_ENTER);
  if (!price) return false;
  auto& wallet = vesk::logic::user::user_data::getInstance();
  if (!in_is_real) {
    // The test compares the balance and shows the shortage popup itself; the real call relies on
    // the result of sub_cost and opens no popup here.
    if (wallet.has_cost(price->first, price->second)) return true;
    (void)shop.show_cost_shortage_popup(price->first);
    return false;
  }
  return wallet.sub_cost(price->first, price->second, REASON_ENTER, false);
}

double dungeon_time_attack_manager::get_add_time_cost() const {
  // The price climbs by 200 with each addition counted: 200, then 400, then 600.
  return round_half_up(200.0 + 200.0 * dungeon_time_attack_info_manager::getInstance().add_time_count());
}

bool dungeon_time_attack_manager::add_time() {
  // Time is bought only for a run that can take it: nothing is paid otherwise.
  if (!is_run_in_result_) return false;
  // The price is fixed before the count rises, so this purchase pays for the current step and the
  // next one costs 200 more.
  const auto cost = static_cast<int32_t>(get_add_time_cost());
  if (cost < 1) return false;
  if (!vesk::logic::user::user_data::getInstance().sub_cost(PAY_TYPE_STAR_STONE, cost, REASON_TIME_ADD, false))
    return false;
  // The run takes its 60 s before the count (and so the next price) goes up.
  (void)vesk::logic::game::game_manager::getInstance().dispatch_event(EVENT_TIME_ADD);
  auto& record = dungeon_time_attack_info_manager::getInstance();
  record.set_add_time_count(record.add_time_count() + 1);
  return true;
}

bool dungeon_time_attack_manager::update_reset_req_time(double in_elapsed_seconds) {
  if (in_elapsed_seconds <= 0) return false;
  reset_req_time_ += in_elapsed_seconds;
  // The comparison is strict, so a sum of exactly 600 doesn't ask yet.
  if (reset_req_time_ <= RESET_REQ_TIME) return false;
  // The overshoot is dropped: 599 + 3 asks at 602 and the next wait starts from 0, not 2. The
  // request's result is ignored, so a failed one also waits the full interval.
  reset_req_time_ = 0;
  if (vesk::conf::is_debug()) vesk::platform::trace("dungeon", "[dungeon time attack] reset req");
  (void)dungeon_connect_manager::getInstance().dungeon_time_attack_reset();
  return true;
}

}  // namespace vesk::contents::dungeon::logic::dungeon_time_attack
