#include "logic/formula/util/util_rebirth_point.h"

#include <algorithm>
#include <cmath>

#include "logic/formula/util/util_gold.h"

namespace vesk::logic::formula::util {

namespace {
constexpr double COST_AT_0 = 1000;
constexpr int32_t LEVELS_PER_BLOCK = 6;
constexpr double FIRST_RISE = 100;
constexpr double RISE_GROWTH = 500;
constexpr int32_t FIRST_PAYING_STAGE = 101;
constexpr int32_t STAGE_OFFSET = 50;
constexpr int32_t STAGES_PER_STEP = 10;
constexpr int32_t STAR_USED = 3;
constexpr double MULTIPLIER = 3;
constexpr double ADDEND = 6000;
}  // namespace

double util_rebirth_point::calc_reinforcement_cost(int32_t in_lv) {
  if (in_lv < 0) return 0;
  if (in_lv == 0) return COST_AT_0;
  const int32_t b = in_lv / LEVELS_PER_BLOCK;
  double rise = FIRST_RISE;
  double low = COST_AT_0;
  for (int32_t i = 0; i <= b; ++i) {
    if (i > 0) low += rise;
    rise += RISE_GROWTH;
  }
  const int32_t m = in_lv % LEVELS_PER_BLOCK;
  if (m == 0) return low;
  const double high = low + rise;
  const double t = static_cast<double>(m) / LEVELS_PER_BLOCK;
  return std::ceil((1 - t) * low + t * high);
}

double util_rebirth_point::get_reinforment_cost(int32_t in_lv, int32_t in_star) const {
  if (in_star < 1 || in_lv < 0) return 0;
  const double r = calc_reinforcement_cost(in_lv);
  if (r < 1) return 0;
  return std::ceil(r * util_gold::star_factor(in_star));
}

double util_rebirth_point::get_total_rebirth_point(int32_t in_lv, int32_t in_star) const {
  if (in_star < 1 || in_lv < 1) return 0;
  double sum = 0;
  for (int32_t i = 0; i < in_lv; ++i) sum += get_reinforment_cost(i, in_star);
  return sum;
}

int32_t util_rebirth_point::get_proper_reinforcement_lv(int32_t in_stage) {
  return 1 + 2 * (std::max(in_stage - STAGE_OFFSET, 0) / STAGES_PER_STEP);
}

double util_rebirth_point::get_earn_rebirth_point(int32_t in_stage) const {
  if (in_stage < FIRST_PAYING_STAGE) return 0;
  const int32_t r = get_proper_reinforcement_lv(in_stage);
  if (r < 1) return 0;
  const double c = get_reinforment_cost(r - 1, STAR_USED);
  if (c == 0) return 0;
  return std::floor(c * MULTIPLIER + ADDEND + 0.5);
}

}  // namespace vesk::logic::formula::util
