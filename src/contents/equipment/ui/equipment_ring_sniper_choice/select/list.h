#pragma once
// The pet grid of the sniper ring choice: every pet of the pet table, in table order,
// that has a sniper ring, four to a row. Remembers its selected cell across rebuilds
// (the order never changes) and tells the equipment manager which ring to show.
// Owned by the pet selection pane's list holder.
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/gpu/list/listvh.h"

namespace vesk::contents::equipment::ui::equipment_ring_sniper_choice::select {

class item;

class list : public ::vesk::ui::gpu::list::listvh {
 public:
  static constexpr unsigned COLUMNS = 4;
  static constexpr unsigned ROWS = 6;
  static constexpr double GAP = 10;
  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  // in_data: an align_data; false without one. The sort does not change the order.
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;
  // Selecting the selected pet again does nothing; otherwise the highlight moves and
  // "touch_for_choice" carries the pet's sniper ring.
  bool select(item* in_item);
  int32_t selected_pet_index() const { return selected_pet_index_; }
  // The pets with a sniper ring, in pet table order.
  static std::vector<int32_t> entries();

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;

 private:
  int32_t selected_pet_index_ = -1;
};

}  // namespace vesk::contents::equipment::ui::equipment_ring_sniper_choice::select
