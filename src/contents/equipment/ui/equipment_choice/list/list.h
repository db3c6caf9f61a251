#pragma once
// The choice grid of popup 78: every pickable record of the card's equipment type,
// grades D to SET, highest grade first, four to a row, its row sprites recycled as it
// scrolls. Owned by the choice popup's list holder.
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/gpu/list/listvh.h"

namespace vesk::contents::equipment::ui::equipment_choice::list {

class list : public ::vesk::ui::gpu::list::listvh {
 public:
  static constexpr unsigned COLUMNS = 4;
  static constexpr unsigned ROWS = 6;
  static constexpr double GAP = 12;
  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  // in_data: the card type (int). False when the grid shows nothing.
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;
  // The equipment indexes a card type lists, in grid order.
  static std::vector<int32_t> entries(int32_t in_card_type);

 protected:
  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport, unsigned in_rows);
  // The equipment indexes of the grid for make's argument.
  virtual std::vector<int32_t> entries_for(int32_t in_key) const { return entries(in_key); }
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::equipment::ui::equipment_choice::list
