/*
 * Fills a scrolling list with the two fixed milestone records and keeps the scroll position across
 * a rebuild. make ignores its data argument, and make_item supplies the row objects.
 */
#include "contents/ranking/ui/reward/list/list.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "contents/ranking/ui/reward/list/contents/contents_stage_milestone.h"
#include "contents/ranking/ui/reward/list/item.h"

namespace vesk::contents::ranking::ui::reward::list {

list::list(std::shared_ptr<container> in_viewport, ::vesk::ui::gpu::list::list_owner_interface* in_owner)
    : listv(in_owner, std::move(in_viewport), SPRITES, GAP) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any&) {
  if (!mask_) return false;
  // Read before reset and fill, so the rebuild can return to the old position.
  const double before = offset();
  reset();
  std::vector<std::any> entries;
  for (int type : {contents::contents_stage_10000::TYPE, contents::contents_stage_20000::TYPE})
    entries.emplace_back(nlohmann::json{{"type", type}});
  (void)fill(in_atlas, entries);
  // The lowest offset that still fills the view. With list_height_ 200, item_height_ 161 and
  // info_index_ 2 it is 200 - 322 = -122, so an old offset of -300 becomes -122. The min with 0
  // keeps the clamp bounds in order when the rows are shorter than the view.
  const double lowest = std::min(0.0, list_height_ - item_height_ * static_cast<double>(info_index_));
  const double target = std::clamp(before, lowest, 0.0);
  if (target < 0) {
    set_offset(target);
    (void)check_out_of_region(false);
  }
  return true;
}

}  // namespace vesk::contents::ranking::ui::reward::list
