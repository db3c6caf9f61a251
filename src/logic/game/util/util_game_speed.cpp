/*
 * Keeps two things apart: the buff, which is a type with its remaining seconds, and the speed in
 * force, which changes only through game_speed_set. Granting, restoring and resetting a buff set
 * the speed at once. Loading, the plain reset and a lowered remaining time touch only the buff
 * values, so the speed follows at the next game_speed_refresh.
 */
#include "logic/game/util/util_game_speed.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "conf.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/util/util.h"

namespace vesk::logic::game::util {

namespace {
// Adding in 64 bits keeps the sum exact until it is clamped: 2147483000 + 1000 gives 2147483647
// instead of wrapping to a negative time.
int32_t saturating_add(int32_t in_a, int32_t in_b) {
  int64_t sum = static_cast<int64_t>(in_a) + in_b;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}
}  // namespace

bool util_game_speed::save_info(nlohmann::json* in_record) const {
  if (!in_record) return false;
  (*in_record)[KEY_GAME_SPEED_BUFF_REMAIN_TIME] = game_speed_buff_remain_time_;
  (*in_record)[KEY_GAME_SPEED_BUFF_TYPE] = game_speed_buff_type_;
  return true;
}

bool util_game_speed::load_info(const nlohmann::json* in_record) {
  if (!in_record) return false;
  game_speed_buff_remain_time_ = logic::util::util::get_int_value(*in_record, KEY_GAME_SPEED_BUFF_REMAIN_TIME, 0);
  game_speed_buff_type_ = logic::util::util::get_int_value(*in_record, KEY_GAME_SPEED_BUFF_TYPE, -1);
  return true;
}

bool util_game_speed::reset() {
  game_speed_buff_remain_time_ = 0;
  game_speed_buff_type_ = -1;
  return true;
}

// Time of the same type adds up, while x3 over x2 starts from zero: 500 s of x2 and a 60 s x3
// grant leave 60 s. The x2 refusal looks at the stored type, not at the time left.
bool util_game_speed::game_speed_buff(int32_t in_type, int32_t in_seconds) {
  if (in_seconds < 1) return false;
  if (in_type == game_enum::GAME_SPEED_TYPE_2X) {
    if (game_speed_buff_type_ == game_enum::GAME_SPEED_TYPE_3X) return false;
  } else if (in_type == game_enum::GAME_SPEED_TYPE_3X) {
    if (game_speed_buff_type_ == game_enum::GAME_SPEED_TYPE_2X) game_speed_buff_remain_time_ = 0;
  } else {
    return false;
  }
  game_speed_buff_type_ = in_type;
  game_speed_buff_remain_time_ = saturating_add(game_speed_buff_remain_time_, in_seconds);
  game_speed_set(in_type);
  return true;
}

// Overwrites type and time instead of adding, and takes the type as given, without the checks of a
// grant.
bool util_game_speed::game_speed_restore(int32_t in_type, int32_t in_seconds) {
  if (in_seconds < 1) return false;
  game_speed_buff_type_ = in_type;
  game_speed_buff_remain_time_ = in_seconds;
  game_speed_set(in_type);
  return true;
}

bool util_game_speed::game_speed_buff_set_remain_time(int32_t in_seconds) {
  if (in_seconds > game_speed_buff_remain_time_) return false;
  game_speed_buff_remain_time_ = in_seconds;
  return true;
}

// Unlike reset, this leaves type x2 with no time rather than -1, and applies the speed.
bool util_game_speed::game_speed_buff_reset() {
  game_speed_buff_type_ = game_enum::GAME_SPEED_TYPE_2X;
  game_speed_buff_remain_time_ = 0;
  game_speed_set(game_enum::GAME_SPEED_TYPE_2X);
  return true;
}

// Without buff time the speed falls back to x2; x1 comes only from the forced case.
bool util_game_speed::game_speed_refresh(bool in_force_origin) {
  if (in_force_origin)
    game_speed_set(game_enum::GAME_SPEED_TYPE_1X);
  else if (game_speed_buff_remain_time_ > 0)
    game_speed_set(game_speed_buff_type_);
  else
    game_speed_set(game_enum::GAME_SPEED_TYPE_2X);
  return true;
}

bool util_game_speed::game_speed_set(int32_t in_type) {
  // A fast test overrides whatever type was asked for, so the stored type also reads x3 while the
  // speed values are the x10 ones.
  if (conf::is_fast_test()) in_type = game_enum::GAME_SPEED_TYPE_3X;
  if (in_type == game_enum::GAME_SPEED_TYPE_2X) {
    game_speed_ = game_enum::GAME_SPEED_2X;
    game_speed_skeleton_ = game_enum::GAME_SPEED_DB_2X;
  } else if (in_type == game_enum::GAME_SPEED_TYPE_3X) {
    game_speed_ = conf::is_fast_test() ? game_enum::GAME_SPEED_10X : game_enum::GAME_SPEED_3X;
    game_speed_skeleton_ = conf::is_fast_test() ? game_enum::GAME_SPEED_DB_10X : game_enum::GAME_SPEED_DB_3X;
  } else {
    game_speed_ = game_enum::GAME_SPEED_1X;
    game_speed_skeleton_ = game_enum::GAME_SPEED_DB_1X;
  }
  auto& hub = game_manager::getInstance();
  hub.set_tween_clock_speed(game_speed_);
  // Stored before the event goes out, so that a listener asking for the type or the speed gets the
  // new one.
  game_speed_type_ = in_type;
  hub.dispatch_event(game_enum::EVENT_REFRESH_SPEED);
  return true;
}

}  // namespace vesk::logic::game::util
