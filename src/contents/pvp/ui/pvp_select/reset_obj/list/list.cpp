/*
 * Turns a sub tab number into service rows: make looks up the kinds of the tab and passes them to
 * the inherited fill, with make_item supplying the row objects.
 */
#include "contents/pvp/ui/pvp_select/reset_obj/list/list.h"

#include "contents/pvp/ui/pvp_select/reset_obj/list/item.h"

namespace vesk::contents::pvp::ui::pvp_select::reset_obj::list {

std::vector<int> list::kinds(int in_tab) {
  switch (in_tab) {
    case 1:
      return {TYPE_PET_RESET};
    case 2:
      return {TYPE_EQUIPMENT_RESET_SP, TYPE_EQUIPMENT_RESET_BASIC_1, TYPE_EQUIPMENT_RESET_BASIC_2};
    case 3:
      return {TYPE_RING_SNIPER_SUMMON, TYPE_RING_SNIPER_CHOICE};
    default:
      return {
          TYPE_PET_RESET,          TYPE_EQUIPMENT_RESET_SP, TYPE_EQUIPMENT_RESET_BASIC_1, TYPE_EQUIPMENT_RESET_BASIC_2,
          TYPE_RING_SNIPER_SUMMON, TYPE_RING_SNIPER_CHOICE};
  }
}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // The row gets this list as its owner by plain pointer, so the list must outlive its rows.
  return std::make_shared<item>(in_atlas, this);
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  // Data that is empty or not an int counts as tab 0 and lists all six kinds; tab 3 gives kinds 3
  // and 4.
  const auto* tab = std::any_cast<int>(&in_data);
  std::vector<std::any> entries;
  for (int kind : kinds(tab ? *tab : 0)) entries.emplace_back(kind);
  return fill(in_atlas, entries);
}

}  // namespace vesk::contents::pvp::ui::pvp_select::reset_obj::list
