#include "contents/equipment/ui/brief/equipment_brief_using_vec.h"

#include <nlohmann/json.hpp>

#include "contents/equipment/logic/data/equipment_data.h"
#include "ui/popup/gpu/popup_kind_registry.h"

namespace vesk::contents::equipment::ui::brief {

equipment_brief_using_vec::equipment_brief_using_vec(int in_type, bool in_is_auto_remove)
    : equipment_brief_with_arrow(in_type, in_is_auto_remove) {}

void equipment_brief_using_vec::store_arg(const std::any& in_arg) {
  if (const auto* list = std::any_cast<std::vector<int32_t>>(&in_arg)) {
    indexes_ = *list;
  } else if (const auto* record = std::any_cast<nlohmann::json>(&in_arg); record && record->is_array()) {
    // Through the popup service: a json array; entries that are not whole numbers are
    // skipped like indexes without a record.
    indexes_.clear();
    for (const auto& entry : *record)
      if (entry.is_number_integer()) indexes_.push_back(entry.get<int32_t>());
  } else {
    return;
  }
  index_ = -1;
}

bool equipment_brief_using_vec::prepare_show() { return list_.refresh_using_equipment_index_vec(&indexes_); }

void equipment_brief_using_vec::dispose() {
  if (is_disposed()) return;
  indexes_.clear();
  equipment_brief_with_arrow::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_EQUIPMENT_BRIEF_USING_VEC, .make = make_window<equipment_brief_using_vec>, .layer = 5,
                  .atlas_file = "hero_card", .atlas_folder = "contents/hero_card/")

}  // namespace vesk::contents::equipment::ui::brief
