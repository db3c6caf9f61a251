/*
 * Fills a horizontal list with one card per dungeon type, each card made by make_item and told its
 * type by the data from make.
 */
#include "contents/dungeon/ui/dungeon_select/dungeon_normal/list/list.h"

#include <vector>

#include "contents/dungeon/ui/dungeon_select/dungeon_normal/list/item.h"

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_normal::list {

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : listh(in_owner, std::move(in_viewport), SPRITES, GAP, START_X) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // The card gets the list as a raw pointer, so it must not use it after the list is gone.
  return std::make_shared<item>(in_atlas, this);
}

// The second argument is ignored because the set of cards is fixed. The order here is the order of
// the entries, and each std::any holds a plain int, the type a reader must cast to.
bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any&) {
  return fill(in_atlas, {std::any(item::TYPE_FIRE_MOUNTAIN), std::any(item::TYPE_BOSS_DUNGEON),
                         std::any(item::TYPE_DRAGON), std::any(item::TYPE_TRIAL)});
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_normal::list
