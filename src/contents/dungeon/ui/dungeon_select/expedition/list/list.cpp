/*
 * Builds the expeditions page's fixed row of cards and refreshes the ones that belong to a given
 * dungeon. Each payload is a card type, not a stage id; the card turns it into its dungeon.
 */
#include "contents/dungeon/ui/dungeon_select/expedition/list/list.h"

#include "contents/dungeon/ui/dungeon_select/expedition/list/item.h"

namespace vesk::contents::dungeon::ui::dungeon_select::expedition::list {

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : listh(in_owner, std::move(in_viewport), SPRITES, GAP, START_X) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any&) {
  return fill(in_atlas, {std::any(item::TYPE_SLIME_GOLE_ROOM), std::any(item::TYPE_SLIME_CAVE),
                         std::any(item::TYPE_CURSED_DOOR), std::any(item::TYPE_GOLEM_ROOM)});
}

// True means the rows were searched, not that one matched. Rows are compared by their current
// dungeon, and one that is not an expedition card is skipped.
bool list::refresh_list_using_dungeon_index(int32_t in_dungeon_index) {
  if (in_dungeon_index < 0 || item_vec_.empty()) return false;
  for (auto& row : item_vec_)
    if (auto* card = dynamic_cast<item*>(row.get()); card && card->dungeon_index() == in_dungeon_index) card->refresh();
  return true;
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::expedition::list
