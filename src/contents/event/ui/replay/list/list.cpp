/*
 * Makes the inherited list build replay items in place of plain rows, at the same row size;
 * everything else is row_list's.
 */
#include "contents/event/ui/replay/list/list.h"

#include "contents/event/ui/replay/list/item.h"

namespace vesk::contents::event::ui::replay::list {

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this, row_width(), row_height());
}

}  // namespace vesk::contents::event::ui::replay::list
