#pragma once
// What the reward types' registrations share to write a reward's text and to count it.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_manager.h"
#include "logic/util/util.h"

namespace vesk::obj::reward::logic::util::reward_text {

inline std::string text(const char* in_key) {
  return ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}
inline std::string whole(double in_v) { return std::to_string(static_cast<int64_t>(std::trunc(in_v))); }
inline std::string grouped(double in_v) { return ::vesk::logic::game::UserCurrency::thousandsSeperate(in_v); }
inline std::string percent(double in_v) {
  return ::vesk::logic::game::UserCurrency::number_text(::vesk::logic::util::util::convert_percent(in_v));
}
inline std::string fill(const std::string& in_text, std::initializer_list<std::string_view> in_values) {
  return ::vesk::logic::lang::lang_manager::fill(in_text, in_values);
}
// An amount of a currency: the value rounded and grouped, then the currency's word.
inline std::string cost(double in_v, const char* in_unit) {
  return grouped(std::floor(in_v + 0.5)) + " " + text(in_unit);
}

// The owners take counts as whole numbers: the fraction is dropped.
inline int32_t cut(double in_value) {
  if (!(in_value > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (in_value >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::trunc(in_value));
}

}  // namespace vesk::obj::reward::logic::util::reward_text
