#pragma once
// The ordered list of equipment records a browsing popup steps through with its arrows:
// the drawable records of one type and pick kind, the ring sniper records, or a given
// list of indexes. Owned by its popup, rebuilt on each show.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "contents/equipment/ui/brief/util/show_list.h"

namespace vesk::contents::equipment::logic::data {
class equipment_data;
}

namespace vesk::contents::equipment::ui::brief::util {

class util_show_type : public show_list<logic::data::equipment_data> {
 public:
  // The key of the first record to show in the popup's record.
  static constexpr const char* INDEX_KEY = "equipment_index";

  // Keeps the type and pick kind the popup's record names ("equipment_type",
  // "grade_type"; -1 for a missing one) for refresh.
  void take_record(const nlohmann::json& in_record);
  // Builds the list of a pick kind (1, 2, 3, 10 or 11); false and the list unchanged for
  // any other kind. True also when no record matches.
  bool refresh(int32_t in_equipment_type, int32_t in_show_type);
  // The list of the kept type and pick kind.
  bool refresh() { return refresh(equipment_type_, show_type_); }
  // The records of the indexes in their order (indexes without a record skipped);
  // false and the list unchanged for a missing or empty list.
  bool refresh_using_equipment_index_vec(const std::vector<int32_t>* in_indexes);
  // Forgets the list and the kept kind.
  void clear();

 private:
  int32_t equipment_type_ = -1;
  int32_t show_type_ = -1;
};

}  // namespace vesk::contents::equipment::ui::brief::util
