/*
 * Turns a double into display text in two stages: number_text writes the plain form, then
 * thousandsSeperate puts separators into its whole part.
 */
#include "logic/game/UserCurrency.h"

#include <charconv>
#include <cmath>

namespace vesk::logic::game {

std::string UserCurrency::number_text(double in_value) {
  if (std::isnan(in_value)) return "NaN";
  if (std::isinf(in_value)) return in_value > 0 ? "Infinity" : "-Infinity";
  char buf[400];
  // Below 1e21 a whole number has at most 21 digits and is written in full; from there on the
  // shortest form may carry an exponent.
  if (in_value == std::trunc(in_value) && std::fabs(in_value) < 1e21) {
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, in_value, std::chars_format::fixed, 0);
    (void)ec;
    std::string s(buf, p);
    return s == "-0" ? "0" : s;
  }
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, in_value);
  (void)ec;
  return std::string(buf, p);
}

std::string UserCurrency::thousandsSeperate(double in_value, const std::string& in_separator) {
  std::string text = number_text(in_value);
  // The negated test also returns NaN here, since NaN fails the comparison.
  if (!(in_value >= 1000)) return text;
  // Only the run of digits before a point or an exponent is grouped.
  size_t end = text.find_first_of(".e");
  if (end == std::string::npos) end = text.size();
  std::string whole = text.substr(0, end);
  std::string out;
  int count = 0;
  for (size_t i = whole.size(); i > 0; --i) {
    // Counted from the last digit, so 1234567 becomes 1,234,567 with no leading separator.
    if (count > 0 && count % 3 == 0) out.insert(0, in_separator);
    out.insert(out.begin(), whole[i - 1]);
    ++count;
  }
  return out + text.substr(end);
}

}  // namespace vesk::logic::game
