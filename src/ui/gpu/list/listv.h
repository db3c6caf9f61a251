/*
 * Places one row per pool sprite downward from a start point. The base's offset, set_offset and
 * step are used as they are, because they already work on y and the row height.
 */
#pragma once
// The one-column recycling list, scrolled on y.
#include "ui/gpu/list/list.h"

namespace vesk::ui::gpu::list {

class listv : public list {
 public:
  listv(list_owner_interface* in_owner, std::shared_ptr<container> in_viewport, unsigned in_max_item_sprite_count = 10,
        double in_gap_v = 0, double in_start_x = 0, double in_start_y = 0);

  unsigned move(int32_t in_dx, int32_t in_dy) override;

 protected:
  void set_bound() override;
  void refresh_pos() override;
  bool move_item_from_top_to_btm(bool in_use_event) override;
  bool move_item_from_btm_to_top(bool in_use_event) override;

  double start_x_;
  double start_y_;
};

}  // namespace vesk::ui::gpu::list
