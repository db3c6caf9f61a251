#include "contents/album/ui/pet/list/list.h"

#include <vector>

#include "contents/album/ui/pet/list/item.h"
#include "obj/pet/logic/data/local_data.h"

namespace vesk::contents::album::ui::pet::list {

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : listvh(in_owner, std::move(in_viewport), COLUMNS, ROWS, GAP, GAP, 0, START_Y) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any&) {
  const double keep = offset();
  const auto indices = obj::pet::logic::data::local_data::getInstance().get_all_index_vec();
  if (!indices || indices->empty()) {
    reset();
    return false;
  }
  std::vector<std::any> entries;
  for (int32_t index : *indices)
    if (index >= 0) entries.emplace_back(item_info{index});
  fill(in_atlas, entries);
  // Scrolled back to where it stood through the list's own move, which keeps the content
  // inside its bounds and recycles the row sprites on the way.
  if (const auto back = static_cast<int32_t>(keep - offset()); back != 0) move(0, back);
  return true;
}

}  // namespace vesk::contents::album::ui::pet::list
