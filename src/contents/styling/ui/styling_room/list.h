#pragma once
// The styling room's grid: every costume of the styling table in table order, three to
// a row, padded with empty cells up to six. Owned by the styling room's list holder.
#include <memory>

#include "ui/gpu/list/listvh.h"

namespace vesk::contents::styling::ui::styling_room {

class list : public ::vesk::ui::gpu::list::listvh {
 public:
  static constexpr unsigned COLUMNS = 3;
  static constexpr unsigned ROWS = 4;
  static constexpr unsigned MIN_CELLS = 6;
  static constexpr double GAP = 16;
  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  // Rebuilds every cell from the table; false without an atlas.
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::styling::ui::styling_room
