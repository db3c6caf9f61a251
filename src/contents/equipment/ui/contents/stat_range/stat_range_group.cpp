/*
 * Creates a fixed set of rows once and refills them for each record, hiding those a record does
 * not need. text_height measures the visible rows, so it describes the record set last and lets
 * the owner place what comes below.
 */
#include "contents/equipment/ui/contents/stat_range/stat_range_group.h"

#include <algorithm>

#include "contents/equipment/logic/stat_obj/stat_obj_data.h"
#include "contents/equipment/ui/contents/stat_range/stat_range_item.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::contents::stat_range {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<stat_range_group> stat_range_group::create(double in_row_spacing, double in_text_size,
                                                           int in_rows_per_column, double in_column_width) {
  auto group = platform::make_node<stat_range_group>();
  // At least one row per column, since the value divides the row index below.
  const int per_column = std::max(1, in_rows_per_column);
  for (int i = 0; i < ROW_COUNT; ++i) {
    auto row = stat_range_item::create(in_text_size);
    // With 5 rows per column, a column width of 200 and a spacing of 28, row 7 lands in column 1
    // at place 2: x 200, y 56.
    row->set_position(static_cast<float>((i / per_column) * in_column_width),
                      static_cast<float>((i % per_column) * in_row_spacing));
    row->hide();
    group->add_child(row);
    group->rows_.push_back(std::move(row));
  }
  return group;
}

bool stat_range_group::set_info(const logic::stat_obj::stat_obj_data* in_data) {
  if (!in_data) return false;
  // Every row is cleared first, so a shorter record leaves no ranges of the previous one behind.
  for (const auto& row : rows_) {
    row->reset();
    row->hide();
  }
  std::size_t next = 0;
  if (const auto& main = in_data->stat(); main && next < rows_.size()) {
    rows_[next]->set_info(*main, false);
    rows_[next]->show();
    ++next;
  }
  // The extra stats continue at next, so they begin in the first row when the record has no main
  // stat.
  if (const auto& extras = in_data->add_stat_vec())
    for (const auto& range : *extras) {
      if (next >= rows_.size()) break;
      rows_[next]->set_info(range, true);
      rows_[next]->show();
      ++next;
    }
  return true;
}

double stat_range_group::text_height() const {
  double bottom = 0;
  for (const auto& row : rows_)
    if (row->visible()) bottom = std::max(bottom, row->y() + row->text_height());
  return bottom;
}

void stat_range_group::dispose() {
  if (is_disposed()) return;
  for (auto& row : rows_) row = kit::clear_sprite(row);
  rows_.clear();
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::contents::stat_range
