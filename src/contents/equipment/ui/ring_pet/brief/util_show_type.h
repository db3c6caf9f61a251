#pragma once
// The browse list of the ring pet brief with arrows: the normal ring pet, then the
// unique ring pets of a draw pool (or of the whole table for a pool below 0).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vesk::contents::equipment::logic::ring_pet::data {
class ring_pet_data;
}

namespace vesk::contents::equipment::ui::ring_pet::brief {

class util_show_type {
 public:
  // False, with no list, for a pool the draw does not know.
  bool refresh(int32_t in_composition_type);
  // The table index at the position; -1 past the end or for a missing entry.
  int32_t get_equipment_index(int32_t in_position) const;
  // The first position of the ring pet; -1 for a negative index, no list or no match.
  int32_t get_item_index(int32_t in_ring_pet_index) const;
  int32_t size() const { return list_ ? static_cast<int32_t>(list_->size()) : 0; }
  void clear() { list_.reset(); }

 private:
  std::optional<std::vector<std::shared_ptr<logic::ring_pet::data::ring_pet_data>>> list_;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::brief
