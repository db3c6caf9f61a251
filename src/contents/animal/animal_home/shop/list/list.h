#pragma once
// The animal piece shop's offer list: the offers not bought yet for the owned animals,
// sorted by the sort control's kind (0 the animal, 1 the pay type) and direction (0
// ascending, 1 descending). At most six row sprites, 8 px apart. Owned by the shop's
// list holder.
#include <memory>

#include "ui/common/kept_place_list.h"
#include "ui/gpu/list/listv.h"

namespace vesk::contents::animal::animal_home::shop::list {

class list : public ::vesk::ui::common::kept_place_list<::vesk::ui::gpu::list::listv> {
 public:
  static constexpr unsigned SPRITES = 6;
  static constexpr double GAP = 8;

  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  // in_data: the sort control's align_data; without one the list stays empty.
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) override;

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::animal::animal_home::shop::list
