#pragma once
// The attendance grid: every row of the attendance table in table order, ten days to a
// grid row (days 1 to 10, then 11 to 20); it does not scroll. Owned by the attendance page.
#include <memory>

#include "ui/gpu/list/listvh.h"

namespace vesk::contents::event::ui::event_home::attendance::list {

class list : public ::vesk::ui::gpu::list::listvh {
 public:
  static constexpr unsigned COLUMNS = 10;
  static constexpr unsigned ROWS = 2;
  static constexpr double GAP_H = 7;
  static constexpr double GAP_V = 60;
  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  // in_data: the table (a const logic::attendance::local_data*).
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;
  std::size_t cell_count() const { return item_count(); }

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::event::ui::event_home::attendance::list
