#pragma once
// The ring pet choice grid of popup 116: the unique kinds of the pool of the card's
// composition, one per pool pet in the pool's order, four to a row, its row sprites
// recycled as it scrolls (the equipment choice grid's layout and rebuild with ring pet
// entries and cells). Owned by the choice popup's list holder; make takes the card type.
#include <cstdint>
#include <memory>
#include <vector>

#include "contents/equipment/ui/equipment_choice/list/list.h"

namespace vesk::contents::equipment::ui::ring_pet::choice::list {

class list : public equipment_choice::list::list {
 public:
  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  // The ring pet table indexes a card type lists; none for a card type outside 0 to 5.
  static std::vector<int32_t> entries(int32_t in_card_type);

 protected:
  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport, unsigned in_rows);
  std::vector<int32_t> entries_for(int32_t in_card_type) const override { return entries(in_card_type); }
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::choice::list
