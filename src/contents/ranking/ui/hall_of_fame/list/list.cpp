/*
 * Builds the hall-of-fame rows and, on a rebuild, restores the scroll position as far as the new
 * length allows.
 */
#include "contents/ranking/ui/hall_of_fame/list/list.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "contents/ranking/logic/hall_of_fame/hall_of_fame_data.h"
#include "contents/ranking/ui/hall_of_fame/list/item.h"

namespace vesk::contents::ranking::ui::hall_of_fame::list {

list::list(std::shared_ptr<container> in_viewport, ::vesk::ui::gpu::list::list_owner_interface* in_owner)
    : listv(in_owner, std::move(in_viewport), SPRITES, GAP) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  if (!mask_) return false;
  // Read before reset() so that it can be put back after fill().
  const double before = offset();
  reset();
  const auto* entries = std::any_cast<std::vector<logic::hall_of_fame::hall_of_fame_data>>(&in_data);
  // The old rows are already reset here, so a false return does not bring them back.
  if (!entries || entries->empty()) return false;
  (void)fill(in_atlas, std::vector<std::any>(entries->begin(), entries->end()));
  // Offsets run from 0 down to lowest. With a list height of 400, an item height of 62 and 20
  // rows, lowest is -840, so -1000 becomes -840; with 5 rows it is 0 and nothing moves.
  const double lowest = std::min(0.0, list_height_ - item_height_ * static_cast<double>(info_index_));
  const double target = std::clamp(before, lowest, 0.0);
  if (target < 0) {
    set_offset(target);
    (void)check_out_of_region(false);
  }
  return true;
}

}  // namespace vesk::contents::ranking::ui::hall_of_fame::list
