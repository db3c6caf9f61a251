#pragma once
// The all pets grid: every pet of the pet table (the table leaves out pet 50), owned or
// not, in the chosen sort, five to a row, its row sprites recycled. Owned by the all
// page's list holder.
#include <any>
#include <memory>

#include "ui/gpu/list/listvh.h"

namespace vesk::contents::pet::contents::manage::pet_all::list {

class list : public ::vesk::ui::gpu::list::listvh {
 public:
  static constexpr unsigned COLUMNS = 5;
  static constexpr unsigned ROWS = 5;
  static constexpr double GAP = 14;
  static constexpr double START_Y = 8;
  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  // Makes the grid anew from the owned page's make_data and keeps the scroll position.
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::pet::contents::manage::pet_all::list
