#pragma once
// The running expedition of one expedition dungeon (boss hp, refresh time, daily
// reward cooldown end, reserved gold), kept by that dungeon's record.
// TODO: start (boss hp from the expedition monster, the daily cooldown) and the daily
// cooldown on load come with the expeditions; until then an expedition cannot start
// and only a stored one runs.
#include <nlohmann/json_fwd.hpp>

namespace vesk::contents::expedition::logic::info {

class expedition_info {
 public:
  static constexpr const char* KEY_HP = "h";
  static constexpr const char* KEY_REFRESH_TIME = "r_t";
  static constexpr const char* KEY_DAILY_COOLTIME_END = "r_d_c_e_s";
  static constexpr const char* KEY_RESERVED_GOLD = "rs_g";

  nlohmann::json save() const;
  bool load(const nlohmann::json* in_obj);
  bool start();
  bool stop();
  bool is_playing() const { return refresh_time_ >= 1; }
  double hp() const { return hp_; }
  double refresh_time() const { return refresh_time_; }
  double daily_cooltime_end() const { return daily_cooltime_end_; }
  double reserved_gold() const { return reserved_gold_; }

 private:
  double hp_ = -1;
  double refresh_time_ = -1;
  double daily_cooltime_end_ = -1;
  double reserved_gold_ = 0;
};

}  // namespace vesk::contents::expedition::logic::info
