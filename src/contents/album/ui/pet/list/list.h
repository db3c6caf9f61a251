#pragma once
// The album's pet grid: every pet of the pet table (the table leaves out pet 50), in
// table order, ten to a
// row, its row sprites recycled as it scrolls. Owned by the pet part's list holder.
#include <memory>

#include "ui/gpu/list/listvh.h"

namespace vesk::contents::album::ui::pet::list {

class list : public ::vesk::ui::gpu::list::listvh {
 public:
  static constexpr unsigned COLUMNS = 10;
  static constexpr unsigned ROWS = 20;
  static constexpr double GAP = 22;
  static constexpr double START_Y = 16;
  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  // Makes the grid anew and keeps the scroll position, pulled back inside the grid.
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::album::ui::pet::list
