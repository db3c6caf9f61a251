#include "contents/equipment/ui/ring_pet/brief/ring_pet_brief_with_arrow.h"

#include <nlohmann/json.hpp>

namespace vesk::contents::equipment::ui::ring_pet::brief {

using ui::brief::brief_util;

ring_pet_brief_with_arrow::ring_pet_brief_with_arrow(int in_type, bool in_is_auto_remove)
    : browse_brief(in_type, in_is_auto_remove) {}

void ring_pet_brief_with_arrow::store_arg(const std::any& in_arg) {
  const auto* record = std::any_cast<nlohmann::json>(&in_arg);
  if (!record || !record->is_object()) return;
  index_ = brief_util::int_of(*record, "ring_pet_index");
  composition_type_ = brief_util::int_of(*record, "composition_type");
}

// A pool the draw does not know leaves the list empty; the popup still opens.
bool ring_pet_brief_with_arrow::prepare_show() {
  (void)list_.refresh(composition_type_);
  return true;
}

void ring_pet_brief_with_arrow::dispose() {
  if (is_disposed()) return;
  composition_type_ = -1;
  browse_brief::dispose();
}

}  // namespace vesk::contents::equipment::ui::ring_pet::brief
