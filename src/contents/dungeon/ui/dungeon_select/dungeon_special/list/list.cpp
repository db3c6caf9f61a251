/*
 * Fills the special dungeons list with one card for each dungeon in the card registry. A dungeon
 * is added by registering its card, with no change here.
 */
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/list.h"

#include <any>
#include <cstdint>
#include <vector>

#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/card_registry.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/item.h"

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list {

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : listh(in_owner, std::move(in_viewport), SPRITES, GAP, START_X) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any&) {
  std::vector<std::any> cards;
  // The payload must stay an int32_t, the type item::set_info casts to; any other integer type
  // would leave the card without its dungeon.
  for (int32_t dungeon : side_dungeon_card_registry::dungeons()) cards.emplace_back(dungeon);
  return fill(in_atlas, cards);
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list
