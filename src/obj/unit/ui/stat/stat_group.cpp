/*
 * Stacks one row per listed stat and refills them all from a unit's stat record. Each row keeps
 * its own stat index, which row_value uses to read or derive the number shown.
 */
#include "obj/unit/ui/stat/stat_group.h"

#include <cmath>

#include "obj/unit/stat/stat_enum.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/ui/stat/stat_item.h"
#include "ui/util/gpu/util.h"

namespace vesk::obj::unit::ui::stat {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::obj::unit::stat::stat_enum;

std::shared_ptr<stat_group> stat_group::create() {
  auto group = platform::make_node<stat_group>();
  group->build();
  return group;
}

void stat_group::build() {
  double y = 0;
  int n = 0;
  // With rows 30 high and a gap of 14, the sixth row starts at 164 and the eleventh at 328.
  for (const int32_t id : ROW_IDS) {
    // Blocks of five, five and three rows.
    if (n == 5 || n == 10) y += BLOCK_GAP;
    auto row = stat_item::create(id);
    row->set_position(0, static_cast<float>(y));
    add_child(row);
    rows_.push_back(row);
    y += stat_item::HEIGHT;
    ++n;
  }
}

double stat_group::row_value(const ::vesk::obj::unit::stat::unit_stat& in_stat, int32_t in_stat_index) {
  if (in_stat_index == stat_enum::INDEX_DPS) {
    const double speed = in_stat.get_stat_value(stat_enum::INDEX_ATTACK_SPEED);
    if (speed <= 0) return 0;
    // An attack of 100 at speed 1.5 gives 66.67, shown as 67. The speed check above keeps the
    // division from running on zero.
    return std::floor(in_stat.get_stat_value_int(stat_enum::INDEX_ATTACK) / speed + 0.5);
  }
  return in_stat.get_stat_value_int(in_stat_index);
}

bool stat_group::set_info(const ::vesk::obj::unit::stat::unit_stat* in_stat) {
  if (!in_stat || rows_.empty()) return false;
  for (const auto& row : rows_) (void)row->set_info(row_value(*in_stat, row->stat_index()));
  return true;
}

void stat_group::dispose() {
  // A second call returns here, so the rows and the base container are torn down once.
  if (is_disposed()) return;
  for (auto& row : rows_) row = kit::clear_sprite(row);
  rows_.clear();
  display_object_container::dispose();
}

}  // namespace vesk::obj::unit::ui::stat
