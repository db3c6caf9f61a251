/*
 * Builds the daily page's rows from the daily mission table, with receivable rewards moved to the
 * top. make() collects and sorts the records, refill_kept() takes them as entries, and make_item()
 * supplies the row sprites that show them.
 */
#include "contents/mission/ui/mission_home/daily_mission/list/list.h"

#include <algorithm>
#include <vector>

#include "contents/mission/logic/daily_mission/daily_mission_info_manager.h"
#include "contents/mission/logic/daily_mission/daily_mission_manager.h"
#include "contents/mission/logic/daily_mission/data/daily_mission_data.h"
#include "contents/mission/logic/daily_mission/data/local_data.h"
#include "contents/mission/ui/mission_home/daily_mission/list/item.h"

namespace vesk::contents::mission::ui::mission_home::daily_mission::list {

namespace daily_logic = vesk::contents::mission::logic::daily_mission;
using daily_ptr = std::shared_ptr<daily_logic::data::daily_mission_data>;

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : kept_place_list(in_owner, std::move(in_viewport), SPRITES, GAP) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any&) {
  auto& infos = daily_logic::daily_mission_info_manager::getInstance();
  std::vector<daily_ptr> missions;
  for (int32_t row : daily_logic::data::local_data::getInstance().rows()) {
    // Negative rows and rows without a record are left out. Missions already received stay in the
    // list.
    if (row < 0) continue;
    if (auto found = daily_logic::daily_mission_manager::getInstance().get_data(row)) missions.push_back(found);
  }
  // Only the receivable state is compared, and the stable sort keeps table order within both
  // groups: A, B, C, D with B and D receivable becomes B, D, A, C.
  std::stable_sort(missions.begin(), missions.end(), [&infos](const daily_ptr& in_a, const daily_ptr& in_b) {
    return infos.is_enable_receive_reward(in_a->index()) && !infos.is_enable_receive_reward(in_b->index());
  });
  // Each entry holds a daily_ptr, the exact type item::set_info() accepts.
  std::vector<std::any> entries(missions.begin(), missions.end());
  return refill_kept(in_atlas, entries);
}

}  // namespace vesk::contents::mission::ui::mission_home::daily_mission::list
