/*
 * Picks the panel class for a row from its list type and passes on the equipment and card types
 * derived from it. Types 0 to 2 get the paid panel, 3 to 11 the card panel and 12 to 14 the choice
 * panel.
 */
#include "contents/shop/ui/pick_shop/equipment/list/item.h"

#include "contents/shop/ui/pick_shop/equipment/list/contents/contents_pick_equipment.h"
#include "contents/shop/ui/pick_shop/equipment/list/contents/contents_pick_equipment_card.h"
#include "contents/shop/ui/pick_shop/equipment/list/list.h"

namespace vesk::contents::shop::ui::pick_shop::equipment::list {

std::shared_ptr<obj::pick_contents> item::make_contents(int32_t in_type) {
  // Type 10, for example, gives 10 % 3 = 1, a shield, and card type 10.
  const int32_t equipment_type = list::get_equipment_type(in_type);
  const int32_t card_type = list::get_equipment_card_type(in_type);
  if (in_type >= 0 && in_type <= 2)
    return contents::make_panel<contents::contents_pick_equipment>(this, atlas_, in_type, equipment_type);
  if (in_type >= 3 && in_type <= 11)
    return contents::make_panel<contents::contents_pick_equipment_card>(this, atlas_, in_type, equipment_type,
                                                                        card_type);
  if (in_type >= 12 && in_type <= 14)
    return contents::make_panel<contents::contents_pick_equipment_card_choice>(this, atlas_, in_type, equipment_type,
                                                                               card_type);
  // For other types pick_item::refresh returns false and the row stays without a panel.
  return nullptr;
}

}  // namespace vesk::contents::shop::ui::pick_shop::equipment::list
