#pragma once
// The berry box's vertical list: one row per stored berry, sorted by the align record it
// is made with (stat type, ascending for direction 0).
#include <memory>

#include "ui/gpu/list/listv.h"

namespace vesk::contents::dungeon::ui::dungeon_select::infinity_tower::berry_inven::list {

class list : public ::vesk::ui::gpu::list::listv {
 public:
  static constexpr unsigned SPRITES = 9;
  static constexpr double GAP = 2;

  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  // in_data: a nlohmann::json {"align_data": {"type", "sort"}}.
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) override;

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::infinity_tower::berry_inven::list
