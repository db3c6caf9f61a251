#pragma once
// The ordered list of table records (Record: equipment or ring pet kinds) that a
// browsing brief steps through with its arrows. Positions are 0-based. The kinds build
// the list and read the brief's record; owned by the brief, rebuilt on each show.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vesk::contents::equipment::ui::brief::util {

template <class Record>
class show_list {
 public:
  using record_vec = std::vector<std::shared_ptr<Record>>;

  // The table index at the position; -1 without a list, past its end or for a missing entry.
  int32_t get_equipment_index(int32_t in_position) const {
    if (!list_ || in_position < 0 || in_position >= size()) return -1;
    const auto& record = (*list_)[static_cast<std::size_t>(in_position)];
    return record ? record->index() : -1;
  }
  // The first position of the table index; -1 for a negative index, no list or no match.
  int32_t get_item_index(int32_t in_index) const {
    if (in_index < 0 || !list_) return -1;
    for (std::size_t i = 0; i < list_->size(); ++i)
      if ((*list_)[i] && (*list_)[i]->index() == in_index) return static_cast<int32_t>(i);
    return -1;
  }
  int32_t size() const { return list_ ? static_cast<int32_t>(list_->size()) : 0; }

 protected:
  std::optional<record_vec> list_;
};

}  // namespace vesk::contents::equipment::ui::brief::util
