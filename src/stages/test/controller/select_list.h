#pragma once
// The bench's picker list of one row kind: two row sprites across and twelve down (24
// recycled row sprites), no gaps, from (0, 0); the kinds fill it from their table.
#include <memory>
#include <utility>

#include "ui/gpu/list/listvh.h"

namespace vesk::stages::test::controller {

template <class ITEM>
class select_list : public ui::gpu::list::listvh {
 public:
  static constexpr unsigned COLUMNS = 2;
  static constexpr unsigned ROWS = 12;

  select_list(ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
      : listvh(in_owner, std::move(in_viewport), COLUMNS, ROWS) {}

 protected:
  std::shared_ptr<ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override {
    return std::make_shared<ITEM>(in_atlas, this);
  }
};

}  // namespace vesk::stages::test::controller
