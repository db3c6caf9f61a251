#pragma once
// The expedition of one expedition dungeon (28, 29, 30, 32): the boss hp left, the
// moment (ms of the game clock) up to which that hp is brought up to date, when the next
// daily reward falls due (s of the game clock) and the gold of dungeon 30 held back for
// withdrawal. It runs while its refresh time is 1 or more. Owned by that dungeon's
// record, which gives its index and its level (the record's current stage). Published by
// the expedition feature for the dungeon records that hold it; its rules are the
// expedition's (contents/expedition/logic/info/expedition_info.cpp).
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace vesk::obj::unit::stat {
class unit_stat;
}
namespace vesk::obj::reward::logic {
class reward_data;
}

namespace vesk::contents::expedition::logic::data {
class expedition_data;
}

namespace vesk::contents::expedition::api {

class expedition_info {
 public:
  static constexpr const char* KEY_HP = "h";
  static constexpr const char* KEY_REFRESH_TIME = "r_t";
  static constexpr const char* KEY_DAILY_COOLTIME_END = "r_d_c_e_s";
  static constexpr const char* KEY_RESERVED_GOLD = "rs_g";
  // Bounds of a stored boss hp and reserved gold, so that a tampered value cannot grow
  // to infinity (written as null, read back as nothing). The strongest boss (the golem,
  // hp growth 472 a level, x3) at the level cap of 1,000,000 with its deep-level x50,000
  // has about 7e13 hp; banking 1e15 gold takes some 200 million of the largest daily
  // rewards (4,775,000 at level 20, before the party's bonus), and below it every whole
  // amount stays exact in a double.
  static constexpr double HP_MAX = 1e18;
  static constexpr double RESERVED_GOLD_MAX = 1e15;
  // Bounds of the stored moments: the latest a clock in ms is taken to hold (100 million
  // days after 1970). A refresh time past it (1e308) froze the expedition for good and
  // made the drain's whole seconds a cast out of range; a due time past it never fell due.
  static constexpr double TIME_MS_MAX = 8.64e15;
  static constexpr double TIME_SEC_MAX = TIME_MS_MAX / 1000;

  // in_lv reads the owner's current stage at each use.
  expedition_info(int32_t in_dungeon_index, std::function<int32_t()> in_lv);

  nlohmann::json save() const;
  // False and no change for a missing object; a running expedition without a daily due
  // time gets one.
  bool load(const nlohmann::json* in_obj);
  // hp, refresh time and daily due time back to -1; the reserved gold stays.
  bool reset();
  // Fills the boss hp at the current level and schedules the daily reward; true and no
  // change for a running one, false when the dungeon has no boss.
  bool start();
  bool stop();
  // refresh time := now.
  bool refresh();
  // Moves the daily due time to the first due point not earlier than now (now + one
  // period when none is set); a due time still ahead stays.
  bool refresh_reward_daily_cooltime();

  std::shared_ptr<logic::data::expedition_data> get_data() const;
  // The boss's stat at the current level, with the hp multiplier of deep levels; none
  // without a table row or monster.
  std::shared_ptr<obj::unit::stat::unit_stat> get_unit_stat() const;
  // The rewards at the current level with the party's bonus; none without a table row.
  std::shared_ptr<obj::reward::logic::reward_data> reward_clear() const;
  std::shared_ptr<obj::reward::logic::reward_data> reward_daily() const;
  // Banks a gold reward (type 2, value 1 or more).
  bool reserve_gold(const obj::reward::logic::reward_data* in_reward);
  bool reset_reserved_gold();

  // The hp multiplier of a dungeon at a level: 0 (none) up to the dungeon's threshold.
  static int32_t hp_multiplier(int32_t in_dungeon_index, int32_t in_lv);

  double hp() const { return hp_; }
  void set_hp(double in_hp) { hp_ = in_hp; }
  // Only the drain of the background play moves it besides start and refresh.
  void set_refresh_time(double in_ms) { refresh_time_ = in_ms; }
  double refresh_time() const { return refresh_time_; }
  double reward_daily_cooltime_end_sec() const { return reward_daily_cooltime_end_sec_; }
  double reserved_gold() const { return reserved_gold_ < 1 ? 0 : reserved_gold_; }
  bool is_playing() const { return refresh_time_ >= 1; }
  int32_t dungeon_index() const { return dungeon_index_; }
  int32_t lv() const { return lv_ ? lv_() : 0; }

 private:
  std::shared_ptr<obj::reward::logic::reward_data> make_reward(bool in_is_clear) const;

  int32_t dungeon_index_;
  std::function<int32_t()> lv_;
  double hp_ = -1;
  double refresh_time_ = -1;
  double reward_daily_cooltime_end_sec_ = -1;
  double reserved_gold_ = 0;
};

}  // namespace vesk::contents::expedition::api
