#include "contents/equipment/ui/brief/equipment_brief_with_arrow.h"

#include <nlohmann/json.hpp>

namespace vesk::contents::equipment::ui::brief {

equipment_brief_with_arrow::equipment_brief_with_arrow(int in_type, bool in_is_auto_remove)
    : browse_brief(in_type, in_is_auto_remove) {}

void equipment_brief_with_arrow::store_arg(const std::any& in_arg) {
  const auto* record = std::any_cast<nlohmann::json>(&in_arg);
  if (!record || !record->is_object()) return;
  index_ = brief_util::int_of(*record, "equipment_index");
  equipment_type_ = brief_util::int_of(*record, "equipment_type");
  grade_type_ = brief_util::int_of(*record, "grade_type");
}

bool equipment_brief_with_arrow::prepare_show() {
  // Another pick kind leaves the list empty; the popup still opens.
  list_.refresh(equipment_type_, grade_type_);
  return true;
}

void equipment_brief_with_arrow::dispose() {
  if (is_disposed()) return;
  equipment_type_ = grade_type_ = -1;
  browse_brief::dispose();
}

}  // namespace vesk::contents::equipment::ui::brief
