#pragma once
// The hall of fame's list: every fixed entry in order, 8 row sprites 4 units apart.
// Owned by the hall-of-fame part's list holder.
#include <memory>

#include "ui/gpu/list/listv.h"

namespace vesk::contents::ranking::ui::hall_of_fame::list {

class list : public ::vesk::ui::gpu::list::listv {
 public:
  static constexpr unsigned SPRITES = 8;
  static constexpr double GAP = 4;

  list(std::shared_ptr<container> in_viewport, ::vesk::ui::gpu::list::list_owner_interface* in_owner);
  // Rebuilds from a std::vector<hall_of_fame_data>; false for anything else or none.
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::ranking::ui::hall_of_fame::list
