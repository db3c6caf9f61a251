#include "contents/expedition/logic/info/expedition_info.h"

#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"

namespace vesk::contents::expedition::logic::info {

nlohmann::json expedition_info::save() const {
  return nlohmann::json{{KEY_HP, hp_},
                        {KEY_REFRESH_TIME, refresh_time_},
                        {KEY_DAILY_COOLTIME_END, daily_cooltime_end_},
                        {KEY_RESERVED_GOLD, reserved_gold_}};
}

bool expedition_info::load(const nlohmann::json* in_obj) {
  if (!in_obj || !in_obj->is_object()) return false;
  common_lib::save_data::record_reader r(in_obj);
  const double hp = r.get_num(KEY_HP, -1);
  const double refresh_time = r.get_num(KEY_REFRESH_TIME, -1);
  const double cooltime_end = r.get_num(KEY_DAILY_COOLTIME_END, -1);
  const double reserved_gold = r.get_num(KEY_RESERVED_GOLD, 0, 0);
  if (!r.ok()) return false;
  hp_ = hp;
  refresh_time_ = refresh_time;
  daily_cooltime_end_ = cooltime_end;
  reserved_gold_ = reserved_gold;
  return true;
}

bool expedition_info::start() {
  if (is_playing()) return true;
  return false;
}

bool expedition_info::stop() {
  if (!is_playing()) return false;
  hp_ = -1;
  refresh_time_ = -1;
  daily_cooltime_end_ = -1;
  return true;
}

}  // namespace vesk::contents::expedition::logic::info
