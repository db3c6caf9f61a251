#pragma once
// Rolls the values of an owned stat item from the ranges of its kind: the stat list (the
// main stat and distinct extra stats), the ability list (distinct pool entries with
// rolled values) and new values for the stats a copy already has. Every draw goes
// through the one seedable random source. Process-wide, without state.
#include <cstdint>
#include <optional>
#include <vector>

#include "logic/ability/ability_stat_data.h"
#include "obj/unit/stat/stat_data.h"

namespace vesk::contents::equipment::logic::stat_obj {
class stat_obj_data;
}

namespace vesk::contents::equipment::logic::stat_obj::util {

class util_make_random_info {
 public:
  using stat_vec = std::vector<obj::unit::stat::stat_data>;
  using ability_vec = std::vector<vesk::logic::ability::ability_stat_data>;

  static util_make_random_info& getInstance();

  // The main stat first, then the extras in draw order (the caller sorts); none for no
  // record.
  std::optional<stat_vec> make_stat(const stat_obj_data* in_data) const;
  // In draw order; none for no record, no candidates or a count below 1.
  std::optional<ability_vec> make_ability(const stat_obj_data* in_data) const;
  // New values, in place, for the listed stats the record knows; false for no record or
  // an empty list.
  bool reset_stat(const stat_obj_data* in_data, stat_vec* in_stats) const;

  // How many of in_candidates to draw between the record's bounds (the end values come
  // up half as often as those between).
  static int32_t draw_count(int32_t in_min, int32_t in_max, int32_t in_candidates);
  // A whole number for the stats not shown as percentages, a real number otherwise.
  static double draw_stat_value(int32_t in_stat_id, double in_min, double in_max);

 private:
  util_make_random_info() = default;
};

}  // namespace vesk::contents::equipment::logic::stat_obj::util
