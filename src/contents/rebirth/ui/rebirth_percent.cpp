/*
 * Turns a bonus ratio into percentage text, leaving out the decimal when the percentage is whole.
 */
#include "contents/rebirth/ui/rebirth_percent.h"

#include <cmath>
#include <cstdio>

#include "obj/unit/stat/stat_manager.h"

namespace vesk::contents::rebirth::ui {

std::string percent_text(double in_ratio) {
  const double v = vesk::obj::unit::stat::stat_manager::convert_to_percent(in_ratio);
  if (v == std::floor(v)) return std::to_string(static_cast<long long>(v));
  char buf[32];
  // Rounding comes after the whole-number test, so 12.96 becomes "13.0".
  std::snprintf(buf, sizeof(buf), "%.1f", v);
  return buf;
}

}  // namespace vesk::contents::rebirth::ui
