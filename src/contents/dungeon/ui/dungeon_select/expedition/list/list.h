#pragma once
// The expeditions page's card list, in the order of the expeditions' entry levels:
// slime gold room, slime cave, cursed door, golem room.
#include <cstdint>
#include <memory>

#include "ui/gpu/list/listh.h"

namespace vesk::contents::dungeon::ui::dungeon_select::expedition::list {

class list : public ::vesk::ui::gpu::list::listh {
 public:
  static constexpr unsigned SPRITES = 4;
  static constexpr double GAP = 4;
  static constexpr double START_X = 15;

  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;
  // Refreshes every card of that dungeon, shown or not; false for a negative index or
  // an empty list.
  bool refresh_list_using_dungeon_index(int32_t in_dungeon_index);

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::expedition::list
