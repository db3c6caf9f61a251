#pragma once
// The bench's pet list: every pet of the pet table (the story-only pet left out), two
// row sprites across and twelve down (24 recycled row sprites).
#include <memory>

#include "ui/gpu/list/listvh.h"

namespace vesk::stages::test::controller::character_select {

class list : public ui::gpu::list::listvh {
 public:
  static constexpr unsigned COLUMNS = 2;
  static constexpr unsigned ROWS = 12;

  list(ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
      : listvh(in_owner, std::move(in_viewport), COLUMNS, ROWS) {}
  // Always true, also for a table without pets (the list stays empty).
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;

 protected:
  std::shared_ptr<ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::stages::test::controller::character_select
