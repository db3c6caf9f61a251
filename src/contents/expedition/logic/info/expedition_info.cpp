#include "contents/expedition/logic/info/expedition_info.h"

#include <nlohmann/json.hpp>

#include "logic/util/util.h"

namespace vesk::contents::expedition::logic::info {

nlohmann::json expedition_info::save() const {
  return nlohmann::json{{KEY_HP, hp_},
                        {KEY_REFRESH_TIME, refresh_time_},
                        {KEY_DAILY_COOLTIME_END, daily_cooltime_end_},
                        {KEY_RESERVED_GOLD, reserved_gold_}};
}

bool expedition_info::load(const nlohmann::json* in_obj) {
  if (!in_obj || !in_obj->is_object()) return false;
  using ::vesk::logic::util::util;
  hp_ = util::get_num_value(*in_obj, KEY_HP, -1);
  refresh_time_ = util::get_num_value(*in_obj, KEY_REFRESH_TIME, -1);
  daily_cooltime_end_ = util::get_num_value(*in_obj, KEY_DAILY_COOLTIME_END, -1);
  reserved_gold_ = util::get_num_value(*in_obj, KEY_RESERVED_GOLD, 0);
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
