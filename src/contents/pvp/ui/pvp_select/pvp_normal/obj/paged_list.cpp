/*
 * Refills a recycling list from the full set of collected entries while keeping the scroll
 * position, and leaves the making of each row to the function given at construction.
 */
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/paged_list.h"

#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj {

paged_list::paged_list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport,
                       row_maker in_maker)
    : listv(in_owner, std::move(in_viewport), HOLDERS, GAP, 0, 0), maker_(std::move(in_maker)) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> paged_list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return maker_ ? maker_(in_atlas, this) : nullptr;
}

bool paged_list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  // Read before fill so that the place can be put back after it. Offsets below 0 mean the list is
  // scrolled; at 0 there is nothing to restore. Data of another type gives a null pointer and so
  // an empty list.
  const double keep = offset();
  const auto* entries = std::any_cast<std::vector<std::any>>(&in_data);
  (void)fill(in_atlas, entries ? *entries : std::vector<std::any>{});
  // Back to the place reached, without the add-item events: the new rows came from the
  // paging itself.
  if (keep < 0) {
    set_offset(keep);
    (void)check_out_of_region(false);
  }
  return true;
}

bool paged_list::refresh_name() {
  bool any = false;
  for (auto& item : item_vec_) {
    auto* s = item->sprite();
    if (!s || !s->visible()) continue;
    // The call stands left of the || on purpose: the other way round, the first row that changed
    // would stop the remaining rows from being refreshed.
    if (auto row = std::dynamic_pointer_cast<paged_row>(item)) any = row->refresh_name() || any;
  }
  return any;
}

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj
