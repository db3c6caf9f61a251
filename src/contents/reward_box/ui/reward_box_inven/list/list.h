#pragma once
// The reward box grid: the boxes held in inventory order, then the free slots of the
// capacity, then the slots not bought yet up to 120; six to a row.
#include <memory>

#include "ui/gpu/list/listvh.h"

namespace vesk::contents::reward_box::ui::reward_box_inven::list {

class item;

class list : public ::vesk::ui::gpu::list::listvh {
 public:
  static constexpr unsigned COLUMNS = 6;
  static constexpr unsigned ROWS = 7;
  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;
  bool refresh_cooltime();
  std::shared_ptr<item> get_concrete_item(int in_index) const;

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::reward_box::ui::reward_box_inven::list
