#include "logic/formula/util/util_rebirth_point.h"

#include <algorithm>
#include <cmath>

#include "common_lib/save_data/record_reader.h"
#include "logic/formula/util/util_gold.h"

namespace vesk::logic::formula::util {

namespace {
constexpr double COST_AT_0 = 1000;
constexpr int32_t REBIRTH_LEVELS_PER_BLOCK = 6;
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
  // The block start is 1000 plus the rises of blocks 1 to b, each 100 + 500 i; summed in
  // closed form, which is exact in 64-bit reals for every int level.
  const double b = in_lv / REBIRTH_LEVELS_PER_BLOCK;
  const double low = COST_AT_0 + FIRST_RISE * b + RISE_GROWTH * (b * (b + 1) / 2);
  const double rise = FIRST_RISE + RISE_GROWTH * (b + 1);
  const int32_t m = in_lv % REBIRTH_LEVELS_PER_BLOCK;
  if (m == 0) return low;
  const double high = low + rise;
  const double t = static_cast<double>(m) / REBIRTH_LEVELS_PER_BLOCK;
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
  // Summed level by level (each cost is rounded on its own), so the walk is held to the
  // highest level a record may hold.
  const int32_t top = std::min(in_lv, common_lib::save_data::record_reader::LEVEL_CAP);
  double sum = 0;
  for (int32_t i = 0; i < top; ++i) sum += get_reinforment_cost(i, in_star);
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
