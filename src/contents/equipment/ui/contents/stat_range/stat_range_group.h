#pragma once
// The stat ranges of an unowned stat item record (equipment or ring pet) as ten reused
// rows: the main stat first, then the extra stat candidates in record order; ranges past
// the tenth row are dropped. Owned by the unowned item card.
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::contents::equipment::logic::stat_obj {
class stat_obj_data;
}

namespace vesk::contents::equipment::ui::contents::stat_range {

class stat_range_item;

class stat_range_group : public platform::display_object_container {
 public:
  static constexpr int ROW_COUNT = 10;
  static constexpr double DEFAULT_SPACING = 28;
  static constexpr double DEFAULT_TEXT_SIZE = 18;

  // The rows fill a column of in_rows_per_column before the next column, in_column_width
  // further right, starts.
  static std::shared_ptr<stat_range_group> create(double in_row_spacing = DEFAULT_SPACING,
                                                  double in_text_size = DEFAULT_TEXT_SIZE,
                                                  int in_rows_per_column = ROW_COUNT, double in_column_width = 0);

  // False for no record.
  bool set_info(const logic::stat_obj::stat_obj_data* in_data);
  // Largest bottom among the visible rows; 0 when none is visible.
  double text_height() const;
  const std::vector<std::shared_ptr<stat_range_item>>& rows() const { return rows_; }

  void dispose() override;

 protected:
  stat_range_group() = default;

 private:
  std::vector<std::shared_ptr<stat_range_item>> rows_;
};

}  // namespace vesk::contents::equipment::ui::contents::stat_range
