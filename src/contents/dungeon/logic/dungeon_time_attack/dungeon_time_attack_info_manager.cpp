/*
 * Ranks runs by distance and then by the lower hp ratio, moves the week's record into the best at
 * the week's end, and counts the free games. Changes to these are saved as soon as they are made.
 * The two methods ending in "again" repeat a roll-over or refill on a reloaded copy: they compare
 * what was seen the first time with what the copy holds now, so that play in between counts for
 * the new period.
 */
#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_info_manager.h"

#include <algorithm>

#include "common_lib/save_data/record_reader.h"
#include "common_lib/save_data/save_group_impl.h"
#include "contents/dungeon/logic/data/save_data_dungeon_time_attack.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::dungeon::logic::dungeon_time_attack {

dungeon_time_attack_info_manager& dungeon_time_attack_info_manager::getInstance() {
  static dungeon_time_attack_info_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void dungeon_time_attack_info_manager::clear() {
  // The paid additions are cleared here too, though save_info leaves them out and load_info
  // doesn't touch them.
  record_max_ = 0;
  record_this_week_ = 0;
  remain_hp_ratio_ = 0;
  free_count_ = FREE_GAME_COUNT_MAX;
  add_time_count_ = 0;
}

bool dungeon_time_attack_info_manager::save() { return data::save_data_dungeon_time_attack::getInstance().save(); }

bool dungeon_time_attack_info_manager::reset() {
  clear();
  (void)save();
  return true;
}

bool dungeon_time_attack_info_manager::set_record(int32_t in_distance, double in_remain_hp_ratio) {
  // With 40 at ratio 0.5 stored, 39 is refused, 40 at 0.6 is refused below, and 40 at 0.4 or 41 at
  // any ratio replaces the record.
  if (in_distance < 1 || in_distance < record_this_week_) return false;
  // At an equal distance the lower (or equal) remaining-hp ratio wins.
  if (in_distance == record_this_week_ && in_remain_hp_ratio > remain_hp_ratio_) return false;
  record_this_week_ = in_distance;
  remain_hp_ratio_ = in_remain_hp_ratio;
  (void)save();
  return true;
}

bool dungeon_time_attack_info_manager::period_end() {
  // The best has to take the week's distance before the next line zeroes it.
  if (record_this_week_ > record_max_) record_max_ = record_this_week_;
  record_this_week_ = 0;
  remain_hp_ratio_ = 0;
  (void)save();
  return true;
}

bool dungeon_time_attack_info_manager::period_end_again(int32_t in_week_seen, double in_hp_seen) {
  // As set_record ranks records: further, or as far with no more hp left.
  const bool made_since = record_this_week_ > in_week_seen ||
                          (record_this_week_ == in_week_seen && record_this_week_ > 0 && remain_hp_ratio_ < in_hp_seen);
  // If the take saw 30 at 0.4, a copy holding 35, or 30 at 0.2, has a newer record, while 30 at
  // 0.4 is the old one and rolls over. The test above zero keeps an empty week from counting as a
  // record.
  if (!made_since) return period_end();
  // Only the week seen goes into the best; the copy's newer distance and its hp ratio stay as this
  // week's.
  if (in_week_seen > record_max_) record_max_ = in_week_seen;
  (void)save();
  return true;
}

bool dungeon_time_attack_info_manager::free_count_sub() {
  if (free_count_ < 1) return false;
  --free_count_;
  (void)save();
  return true;
}

bool dungeon_time_attack_info_manager::free_count_reset() {
  free_count_ = FREE_GAME_COUNT_MAX;
  (void)save();
  return true;
}

bool dungeon_time_attack_info_manager::free_count_reset_again(int64_t in_left_seen) {
  const int64_t seen = std::clamp<int64_t>(in_left_seen, 0, FREE_GAME_COUNT_MAX);
  // Seen 7 and now 5 means 2 games played since, so 8 are left after the refill. A copy with more
  // left than was seen counts as 0 played and gets the full 10.
  const int64_t played_since = std::max<int64_t>(0, seen - free_count_);
  free_count_ = static_cast<int32_t>(FREE_GAME_COUNT_MAX - played_since);
  (void)save();
  return true;
}

nlohmann::json dungeon_time_attack_info_manager::save_info() const {
  return nlohmann::json{{KEY_RECORD_MAX, record_max_},
                        {KEY_RECORD_THIS_WEEK, record_this_week_},
                        {KEY_REMAIN_HP_RATIO, remain_hp_ratio_},
                        {KEY_FREE_COUNT, free_count_}};
}

bool dungeon_time_attack_info_manager::load_info(const nlohmann::json* in_data) {
  if (!in_data || in_data->is_null()) return false;
  // A field of the wrong kind keeps the record aside (a refill of the free games and a
  // lost best record would be saved and uploaded); counts are held to their range.
  common_lib::save_data::record_reader r(in_data);
  const int32_t record_max = r.get_int(KEY_RECORD_MAX, 0, 0);
  const int32_t record_this_week = r.get_int(KEY_RECORD_THIS_WEEK, 0, 0);
  const double remain_hp_ratio = r.get_num(KEY_REMAIN_HP_RATIO, 0);
  const int32_t free_count = r.get_int(KEY_FREE_COUNT, FREE_GAME_COUNT_MAX, 0, FREE_GAME_COUNT_MAX);
  // The values sit in locals until this check, so a refused record leaves every member as it was.
  if (!r.ok()) return false;
  record_max_ = record_max;
  record_this_week_ = record_this_week;
  remain_hp_ratio_ = remain_hp_ratio;
  free_count_ = free_count;
  return true;
}

}  // namespace vesk::contents::dungeon::logic::dungeon_time_attack

// The save group of the time-attack record is made here.
template vesk::contents::dungeon::logic::data::save_data_dungeon_time_attack&
vesk::contents::dungeon::logic::data::save_data_dungeon_time_attack::getInstance();
