/*
 * Collects the received levels and hands them to the base as cell data. make() walks the rows of
 * the local level table, keeps the levels that the mission manager reports as complete, and passes
 * them to refill_kept(), while make_item() supplies the cells that show them. The selection is
 * made afresh on each call, so a newly received level appears at the next make().
 */
#include "contents/mission/ui/mission_home/mission_complete/list/list.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "contents/mission/logic/mission/data/local_data.h"
#include "contents/mission/logic/mission/data/mission_data.h"
#include "contents/mission/logic/mission/mission_manager.h"
#include "contents/mission/ui/mission_home/mission_complete/list/item.h"

namespace vesk::contents::mission::ui::mission_home::mission_complete::list {

namespace mission_logic = vesk::contents::mission::logic::mission;

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : kept_place_list(in_owner, std::move(in_viewport), COLUMNS, ROWS, GAP, GAP) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any&) {
  auto& manager = mission_logic::mission_manager::getInstance();
  std::vector<std::any> entries;
  for (int32_t row : mission_logic::data::local_data::getInstance().rows()) {
    if (row < 0) continue;
    auto level = manager.get_data(row);
    // The entry holds the pointer get_data() returned. item::set_info() accepts nothing but a
    // shared_ptr to mission_data, so a change of type here would leave the cells without a record.
    if (level && manager.is_complete_mission(level.get())) entries.emplace_back(level);
  }
  return refill_kept(in_atlas, entries, COLUMNS);
}

}  // namespace vesk::contents::mission::ui::mission_home::mission_complete::list
