#pragma once
// The bench's monster list: every monster of the monster table in table order, two
// row sprites across and twelve down (24 recycled row sprites).
#include <memory>

#include "ui/gpu/list/listvh.h"

namespace vesk::stages::test::controller::monster_select {

class list : public ui::gpu::list::listvh {
 public:
  static constexpr unsigned COLUMNS = 2;
  static constexpr unsigned ROWS = 12;

  list(ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
      : listvh(in_owner, std::move(in_viewport), COLUMNS, ROWS) {}
  // False, without measuring, when the monster table gives no indices.
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;

 protected:
  std::shared_ptr<ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::stages::test::controller::monster_select
