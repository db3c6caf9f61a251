#pragma once
// The completed grid: every mission level whose reward has been received, in the level
// table's order, five to a row with 39 units between cells; 25 cell sprites. Owned by
// the completed page's list holder.
#include <memory>

#include "ui/common/kept_place_list.h"
#include "ui/gpu/list/listvh.h"

namespace vesk::contents::mission::ui::mission_home::mission_complete::list {

class list : public ::vesk::ui::common::kept_place_list<::vesk::ui::gpu::list::listvh> {
 public:
  static constexpr unsigned COLUMNS = 5;
  static constexpr unsigned ROWS = 5;
  static constexpr double GAP = 39;

  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  // Rebuilds the cells (in_data is ignored), keeping the scroll offset within the new length.
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::mission::ui::mission_home::mission_complete::list
