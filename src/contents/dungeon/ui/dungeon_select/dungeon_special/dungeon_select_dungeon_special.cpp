/*
 * Builds the special dungeons page and supplies its list of cards, leaving the rest to the shared
 * page base; construct runs only after make_node has finished the object.
 */
#include "contents/dungeon/ui/dungeon_select/dungeon_special/dungeon_select_dungeon_special.h"

#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/list.h"
#include "ui/common/list_obj.h"

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special {

std::shared_ptr<dungeon_select_dungeon_special> dungeon_select_dungeon_special::create(
    int in_type, std::shared_ptr<platform::texture_atlas> in_atlas) {
  auto out = platform::make_node<dungeon_select_dungeon_special>(in_type, std::move(in_atlas));
  out->construct();
  return out;
}

std::shared_ptr<::vesk::ui::gpu::list::list> dungeon_select_dungeon_special::make_rows(
    const std::shared_ptr<platform::display_object_container>& in_viewport) {
  // The list receives list_obj_ as a bare pointer, so list_obj_ must outlive its use there.
  return std::make_shared<list::list>(list_obj_.get(), in_viewport);
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special
