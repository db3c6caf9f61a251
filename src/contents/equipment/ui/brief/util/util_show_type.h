#pragma once
// The ordered list of equipment records a browsing popup steps through with its arrows:
// the drawable records of one type and pick kind, the ring sniper records, or a given
// list of indexes. Positions are 0-based. Owned by its popup, rebuilt on each show.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vesk::contents::equipment::logic::data {
class equipment_data;
}

namespace vesk::contents::equipment::ui::brief::util {

class util_show_type {
 public:
  using record_vec = std::vector<std::shared_ptr<logic::data::equipment_data>>;

  // Builds the list of a pick kind (1, 2, 3, 10 or 11); false and the list unchanged for
  // any other kind. True also when no record matches.
  bool refresh(int32_t in_equipment_type, int32_t in_show_type);
  // The records of the indexes in their order (indexes without a record skipped);
  // false and the list unchanged for a missing or empty list.
  bool refresh_using_equipment_index_vec(const std::vector<int32_t>* in_indexes);
  // -1 without a list or past its end.
  int32_t get_equipment_index(int32_t in_position) const;
  // The first position of the index; -1 when it is not in the list.
  int32_t get_item_index(int32_t in_equipment_index) const;
  int32_t size() const;
  void clear() { list_.reset(); }

 private:
  std::optional<record_vec> list_;
};

}  // namespace vesk::contents::equipment::ui::brief::util
