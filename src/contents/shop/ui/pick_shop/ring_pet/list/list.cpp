/*
 * Lists the offers from the cards held at the time of the call and makes the rows for them; the
 * row types written here are the ones item::make_contents takes apart again.
 */
#include "contents/shop/ui/pick_shop/ring_pet/list/list.h"

#include "contents/equipment/api/ring_pet_grants.h"
#include "contents/shop/ui/pick_shop/ring_pet/list/item.h"

namespace vesk::contents::shop::ui::pick_shop::ring_pet::list {

std::vector<obj::pick_row_info> list::offers() const {
  auto& ring_pets = vesk::contents::equipment::api::ring_pet_rewards();
  std::vector<obj::pick_row_info> out;
  // Holding card 2 adds type 5; -1 means no goods type.
  for (int32_t card = 0; card < 6; ++card)
    if (ring_pets.get_card_count(card) > 0) out.push_back({card * 2 + 1, -1});
  // Paid rows ignore the card counts: pool 2 is always listed, as type 4.
  for (int32_t pool = 0; pool < 6; ++pool) out.push_back({pool * 2, GOODS_PICK_EQUIPMENT_RING_PET});
  return out;
}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

}  // namespace vesk::contents::shop::ui::pick_shop::ring_pet::list
