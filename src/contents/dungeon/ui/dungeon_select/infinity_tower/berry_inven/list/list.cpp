/*
 * Supplies the box with its rows: make takes the store's entries, orders them by type and hands
 * them to fill, and make_item gives the base the row class to show them with.
 */
#include "contents/dungeon/ui/dungeon_select/infinity_tower/berry_inven/list/list.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "contents/berry/api/berry_store.h"
#include "contents/dungeon/ui/dungeon_select/infinity_tower/berry_inven/list/item.h"
#include "logic/services/registry.h"

namespace vesk::contents::dungeon::ui::dungeon_select::infinity_tower::berry_inven::list {

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : listv(in_owner, std::move(in_viewport), SPRITES, GAP) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  // Stays 0, ascending, when the data is no JSON object or has no align record.
  int direction = 0;
  if (const auto* j = std::any_cast<nlohmann::json>(&in_data); j && j->is_object() && j->contains("align_data"))
    direction = (*j)["align_data"].value("sort", 0);
  // This is a copy, so sorting leaves the store's own order alone.
  auto berries = ::vesk::contents::berry::api::store().entries();
  std::stable_sort(berries.begin(), berries.end(), [direction](const item::berry& in_a, const item::berry& in_b) {
    // Types 3, 1, 2 become 1, 2, 3 for direction 0 and 3, 2, 1 for any other value; equal types
    // keep their store order.
    return direction == 0 ? in_a.type < in_b.type : in_a.type > in_b.type;
  });
  std::vector<std::any> entries(berries.begin(), berries.end());
  return fill(in_atlas, entries);
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::infinity_tower::berry_inven::list
