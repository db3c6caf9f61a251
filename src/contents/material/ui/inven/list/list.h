#pragma once
// The developer material catalogue's grid: every row of the material table in table
// order, five to a row.
#include <memory>

#include "ui/gpu/list/listvh.h"

namespace vesk::contents::material::ui::inven::list {

class list : public ::vesk::ui::gpu::list::listvh {
 public:
  static constexpr unsigned COLUMNS = 5;
  static constexpr unsigned ROWS = 10;
  static constexpr double GAP = 10;
  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::material::ui::inven::list
