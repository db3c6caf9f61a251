#pragma once
// The ordered list of pets a pet card's arrows walk: the owned pets, all pets, the
// current party, or the pick-enabled pets of a star range, or a list the opener gives.
// Never holds a negative index. Owned by the card popup that built it.
#include <cstdint>
#include <optional>
#include <vector>

namespace vesk::ui::common {
class page_arrow;
}

namespace vesk::contents::pet::pet_card::util {

class util_show_type {
 public:
  // Empties the list and fills it by the show type; false (list empty) for an unknown
  // type or an empty source.
  bool refresh(int32_t in_show_type);
  // Copies the non-negative entries in order; false for an empty result. A missing list
  // changes nothing and answers false.
  bool refresh_using_vec(const std::optional<std::vector<int32_t>>& in_pet_index_vec);
  int32_t get_pet_index(int32_t in_position) const;
  // First position of the pet; -1 for a negative index or a pet not in the list.
  int32_t get_item_index(int32_t in_pet_index) const;
  int32_t size() const { return static_cast<int32_t>(list_.size()); }
  const std::vector<int32_t>& list() const { return list_; }
  void clear() { list_.clear(); }
  // Hides the arrows for fewer than two pets or a pet not in the list; otherwise sets them
  // to the pet's position.
  void place_arrows(::vesk::ui::common::page_arrow& io_arrows, int32_t in_pet_index) const;

 private:
  void append(const std::vector<int32_t>& in_source, int32_t in_except = -1);
  std::vector<int32_t> list_;
};

}  // namespace vesk::contents::pet::pet_card::util
