#pragma once
// The ingredient row of the disassembly popup: four slots made once, hidden, centred on
// a point. It previews what one item of a grade may yield (ranges) or shows the counts
// a disassembly gave (types A, B, C, D, non-zero ones only). Owned by its popup. The
// bulk disassembly result row is the same row at its own pitch.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "logic/services/blacksmith_service.h"
#include "platform/display/display_object_container.h"

namespace vesk::contents::equipment::ui::disassemble::ingredient {

class ingredient_item;

class ingredient_group : public platform::display_object_container {
 public:
  static constexpr double OFFSET_X = 76;
  static constexpr int SLOT_COUNT = 4;
  using result_data = vesk::logic::services::blacksmith_service::disassemble_result_data;

  // The expected yield of one item of the grade; false (all slots hidden) outside 0 to 4.
  virtual bool set_info(int32_t in_grade);
  // The counts obtained, A first; false when none is 1 or more, or without a result.
  bool set_info_using_data(const std::optional<result_data>& in_data);
  // The shown slots, in row order.
  std::vector<std::shared_ptr<ingredient_item>> shown_items() const;
  const std::vector<std::shared_ptr<ingredient_item>>& items() const { return items_; }
  void dispose() override;

 protected:
  explicit ingredient_group(double in_center_x, double in_offset_x = OFFSET_X);
  void hide_all();
  // The first hidden slot, shown; null when all are shown.
  ingredient_item* take_slot();
  void layout(int in_count);

 private:
  double center_x_ = 0;
  double offset_x_ = OFFSET_X;
  std::vector<std::shared_ptr<ingredient_item>> items_;
};

}  // namespace vesk::contents::equipment::ui::disassemble::ingredient
