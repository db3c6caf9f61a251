/*
 * Decides which draws the equipment list offers and in what order, and makes the row objects that
 * show them.
 */
#include "contents/shop/ui/pick_shop/equipment/list/list.h"

#include "contents/equipment/api/equipment_card_grants.h"
#include "contents/shop/ui/pick_shop/equipment/list/item.h"
#include "logic/services/tutorial_service.h"

namespace vesk::contents::shop::ui::pick_shop::equipment::list {

std::vector<obj::pick_row_info> list::offers() const {
  static constexpr int32_t NORMAL[] = {12, 13, 14, 9, 10, 11, 6, 7, 8, 3, 4, 5};
  // The tutorial points at the weapon premium card: it comes first.
  static constexpr int32_t TUTORIAL[] = {3, 12, 13, 14, 9, 10, 11, 6, 7, 8, 4, 5};
  // Read at each build, so a tutorial that starts or ends reorders the rows only at the next
  // rebuild.
  const bool tutorial = vesk::logic::services::tutorial().is_playing(TUTORIAL_EQUIPMENT);
  auto& cards = ::vesk::contents::equipment::api::card_grants();
  std::vector<obj::pick_row_info> out;
  // Card rows carry goods type -1, since no goods are paid for them.
  for (int32_t type : tutorial ? TUTORIAL : NORMAL)
    if (cards.get_card_count(type) > 0) out.push_back({type, -1});
  // Paid rows need no count check, so the list has at least these three.
  for (int32_t type : {TYPE_WEAPON_PREMIUM, TYPE_SHIELD_PREMIUM, TYPE_RING_PREMIUM})
    out.push_back({type, GOODS_PICK_EQUIPMENT_PREMIUM});
  return out;
}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

}  // namespace vesk::contents::shop::ui::pick_shop::equipment::list
