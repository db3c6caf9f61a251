#pragma once
// The one shape of every amount the player sees: a separator every three digits of
// the whole part from 1000 up.
#include <string>

namespace vesk::logic::game {

class UserCurrency {
 public:
  // Values below 1000 (all negative values included) keep their own text. Otherwise
  // the whole part is grouped and a fraction follows unchanged: 1234.5 -> "1,234.5".
  static std::string thousandsSeperate(double in_value, const std::string& in_separator = ",");
  // The number's shortest decimal text (a whole number has no point and no exponent).
  static std::string number_text(double in_value);
};

}  // namespace vesk::logic::game
