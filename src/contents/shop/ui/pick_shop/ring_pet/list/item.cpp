/*
 * Maps a row type from 0 to 11 to its panel: even types get the paid draw, odd ones the card
 * choice, and any other value gets null.
 */
#include "contents/shop/ui/pick_shop/ring_pet/list/item.h"

#include "contents/shop/ui/pick_shop/ring_pet/list/contents/contents_abstract.h"

namespace vesk::contents::shop::ui::pick_shop::ring_pet::list {

std::shared_ptr<obj::pick_contents> item::make_contents(int32_t in_type) {
  if (in_type < 0 || in_type > 11) return nullptr;
  const int32_t pool = in_type / 2;
  // Types 6 and 7 share pool 3; type 7 also has card type (7 - 1) / 2 = 3.
  if (in_type % 2 == 0) return obj::make_panel<contents::contents_pick_ring_pet>(this, atlas_, in_type, pool);
  return obj::make_panel<contents::contents_pick_ring_pet_card_choice>(this, atlas_, in_type, pool, (in_type - 1) / 2);
}

}  // namespace vesk::contents::shop::ui::pick_shop::ring_pet::list
