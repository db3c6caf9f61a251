/*
 * Builds the mission page's rows, one for each line still in progress rather than one for each
 * level. make() joins progress and base records, sorts receivable lines to the top and hands them
 * to refill_kept(); the rows find their current level themselves when they refresh.
 */
#include "contents/mission/ui/mission_home/mission/list/list.h"

#include <algorithm>
#include <vector>

#include "contents/mission/logic/mission/data/mission_data.h"
#include "contents/mission/logic/mission/mission_info.h"
#include "contents/mission/logic/mission/mission_info_manager.h"
#include "contents/mission/logic/mission/mission_manager.h"
#include "contents/mission/ui/mission_home/mission/list/item.h"

namespace vesk::contents::mission::ui::mission_home::mission::list {

namespace mission_logic = vesk::contents::mission::logic::mission;
using line_ptr = std::shared_ptr<mission_logic::data::mission_base_data>;

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : kept_place_list(in_owner, std::move(in_viewport), SPRITES, GAP) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

// Gives nullptr when get_item() has no row for the index or the row is of another class.
std::shared_ptr<item> list::get_item_using_index(int in_index) const {
  return std::dynamic_pointer_cast<item>(get_item(in_index));
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any&) {
  auto& manager = mission_logic::mission_manager::getInstance();
  auto& infos = mission_logic::mission_info_manager::getInstance();
  std::vector<line_ptr> lines;
  std::vector<bool> receivable;
  for (int32_t index : infos.index_vec()) {
    if (index < 0) continue;
    auto base = manager.get_base_data(index);
    const auto info = infos.get_info(index);
    // Completed lines drop out here, as do lines lacking a base record or progress info, so the
    // sort below can use every pointer unchecked.
    if (!base || !info || info->did_complete()) continue;
    lines.push_back(std::move(base));
  }
  std::stable_sort(lines.begin(), lines.end(), [&infos](const line_ptr& in_a, const line_ptr& in_b) {
    return infos.is_enable_receive_reward(in_a->index()) && !infos.is_enable_receive_reward(in_b->index());
  });
  // The elements are wrapped as line_ptr, matching the cast in item::set_info().
  std::vector<std::any> entries(lines.begin(), lines.end());
  return refill_kept(in_atlas, entries);
}

}  // namespace vesk::contents::mission::ui::mission_home::mission::list
