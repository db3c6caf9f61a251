#pragma once
// The horizontal recycling list of a pick page: five row slots, 29 px apart from 68 px
// in. Every make rebuilds the rows from the page's current offers, reusing the rows of the
// last build, and keeps the scroll position (pulled back to a shorter list's end).
#include <cstdint>
#include <memory>
#include <vector>

#include "contents/shop/ui/pick_shop/obj/pick_item.h"
#include "ui/gpu/list/listh.h"

namespace vesk::contents::shop::ui::pick_shop::obj {

class pick_list : public ::vesk::ui::gpu::list::listh {
 public:
  static constexpr unsigned SPRITES = 5;
  static constexpr double GAP = 29;
  static constexpr double START_X = 68;

  pick_list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
      : listh(in_owner, std::move(in_viewport), SPRITES, GAP, START_X) {}
  // False without a mask sprite.
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;
  // The first row of that list type, in row order; none.
  std::shared_ptr<pick_item> get_item_using_type(int32_t in_type) const;
  // The records of the last build, in row order.
  std::vector<pick_row_info> rows() const;

 protected:
  // The rows the player can draw from now, in order.
  virtual std::vector<pick_row_info> offers() const = 0;
};

}  // namespace vesk::contents::shop::ui::pick_shop::obj
