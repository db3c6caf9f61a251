/*
 * Rolls the random part of a copy from its kind's record. make_stat and make_ability first fix how
 * many candidates a copy gets with draw_count, then pick that many different ones with
 * draw_positions, and last draw values inside each picked range. reset_stat skips the picking and
 * draws new values for the stats a copy already has. The draw helpers of util take the maximum
 * first and the minimum second.
 */
#include "contents/equipment/logic/stat_obj/util/util_make_random_info.h"

#include <algorithm>
#include <cmath>

#include "contents/equipment/logic/stat_obj/stat_obj_data.h"
#include "logic/ability/ability_manager.h"
#include "logic/util/util.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/core/clock.h"

namespace vesk::contents::equipment::logic::stat_obj::util {

using vesk::logic::util::util;

namespace {
// Integer draw: both bounds cut toward zero first.
int32_t draw_int(double in_min, double in_max) {
  // Bounds of 2.9 and 7.8 are passed on as 2 and 7.
  return util::rand_int(static_cast<int32_t>(in_max), static_cast<int32_t>(in_min));
}

// Draws in_count distinct positions of in_candidates, each candidate equally likely.
std::vector<std::size_t> draw_positions(std::size_t in_candidates, int32_t in_count) {
  // Holds the positions not drawn yet. From 0, 1, 2, 3 a draw at pos 1 takes 1 and leaves 0, 2, 3;
  // a second draw at pos 1 then takes 2, so no position comes twice.
  std::vector<std::size_t> remaining(in_candidates);
  for (std::size_t i = 0; i < in_candidates; ++i) remaining[i] = i;
  std::vector<std::size_t> out;
  // Ends early when the candidates run out, so a count above their number yields each of them
  // once.
  for (int32_t n = 0; n < in_count && !remaining.empty(); ++n) {
    auto pos = static_cast<std::size_t>(std::floor(platform::random() * static_cast<double>(remaining.size())));
    // Keeps the position inside the list should the product ever reach its size.
    pos = std::min(pos, remaining.size() - 1);
    out.push_back(remaining[pos]);
    remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(pos));
  }
  return out;
}
}  // namespace

util_make_random_info& util_make_random_info::getInstance() {
  static util_make_random_info instance;
  return instance;
}

// Fits the record's counts to the candidates there are. Counts of 2 to 5 with 3 candidates draw
// between 2 and 3; counts of 4 to 5 with 3 candidates give exactly 3.
int32_t util_make_random_info::draw_count(int32_t in_min, int32_t in_max, int32_t in_candidates) {
  const int32_t upper = std::min(in_max, in_candidates);
  // Covers an empty candidate list as well as a maximum of 0 or the -1 of a missing field.
  if (upper < 1) return 0;
  int32_t lower = std::max(in_min, 0);
  if (lower > upper) lower = upper;
  if (lower >= in_candidates) lower = in_candidates;
  if (lower == upper) return lower;
  return util::rand_int(upper, lower);
}

// Percent stats are drawn between the bounds as they are; other stats go through draw_int and get
// whole numbers.
double util_make_random_info::draw_stat_value(int32_t in_stat_id, double in_min, double in_max) {
  if (obj::unit::stat::stat_manager::is_percent_unit(in_stat_id)) return util::rand_number(in_max, in_min);
  return draw_int(in_min, in_max);
}

std::optional<util_make_random_info::stat_vec> util_make_random_info::make_stat(const stat_obj_data* in_data) const {
  if (!in_data) return std::nullopt;
  // With a record the result is a list even if nothing could be rolled, so it may be empty but not
  // none.
  stat_vec out;
  if (const auto& main = in_data->stat())
    out.emplace_back(main->index(), draw_stat_value(main->index(), main->value_min(), main->value_max()));
  if (const auto& extras = in_data->add_stat_vec(); extras && !extras->empty()) {
    const int32_t count =
        draw_count(in_data->add_stat_count_min(), in_data->add_stat_count_max(), static_cast<int32_t>(extras->size()));
    // The main stat is already in the list and is not part of count.
    for (std::size_t pos : draw_positions(extras->size(), count)) {
      const auto& range = (*extras)[pos];
      out.emplace_back(range.index(), draw_stat_value(range.index(), range.value_min(), range.value_max()));
    }
  }
  return out;
}

std::optional<util_make_random_info::ability_vec> util_make_random_info::make_ability(
    const stat_obj_data* in_data) const {
  if (!in_data || !in_data->ability_vec() || in_data->ability_vec()->empty()) return std::nullopt;
  const auto& candidates = *in_data->ability_vec();
  const int32_t count =
      draw_count(in_data->ability_count_min(), in_data->ability_count_max(), static_cast<int32_t>(candidates.size()));
  // No abilities is reported as none, never as an empty list, unlike make_stat.
  if (count < 1) return std::nullopt;
  ability_vec out;
  for (std::size_t pos : draw_positions(candidates.size(), count)) {
    const auto& range = candidates[pos];
    // Only the ratio depends on the ability's kind; probability, cooltime and duration are drawn
    // without cutting their bounds.
    const double ratio = vesk::logic::ability::ability_manager::is_percent_ratio(range.index())
                             ? util::rand_number(range.ratio_max(), range.ratio_min())
                             : draw_int(range.ratio_min(), range.ratio_max());
    out.emplace_back(range.index(), ratio, util::rand_number(range.probability_max(), range.probability_min()),
                     util::rand_number(range.cooltime_max(), range.cooltime_min()),
                     util::rand_number(range.duration_max(), range.duration_min()));
  }
  return out;
}

// Redraws values in place and keeps ids and order, so a sorted list stays sorted. A stat the
// record does not know keeps its value, and the result is true even then.
bool util_make_random_info::reset_stat(const stat_obj_data* in_data, stat_vec* in_stats) const {
  if (!in_data || !in_stats || in_stats->empty()) return false;
  for (auto& stat : *in_stats) {
    const auto* range = in_data->get_stat_data(stat.index());
    if (range) stat.set_value(draw_stat_value(range->index(), range->value_min(), range->value_max()));
  }
  return true;
}

}  // namespace vesk::contents::equipment::logic::stat_obj::util
