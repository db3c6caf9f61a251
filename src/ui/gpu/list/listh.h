#pragma once
// The one-row recycling list, scrolled on x: pool sprites laid left to right from the
// start point, one row width (row width + gap) apart. The shop tabs, pick shops and
// dungeon selections derive their lists from it.
#include "ui/gpu/list/list.h"

namespace vesk::ui::gpu::list {

class listh : public list {
 public:
  listh(list_owner_interface* in_owner, std::shared_ptr<container> in_viewport, unsigned in_max_item_sprite_count = 10,
        double in_gap_h = 0, double in_start_x = 0, double in_start_y = 0);

  // Adds dx to the content's x (dy is ignored) and recycles rows as needed.
  unsigned move(int32_t in_dx, int32_t in_dy) override;
  double offset() const override;

 protected:
  void set_offset(double in_offset) override;
  double step() const override { return item_width_; }
  void set_bound() override;
  void refresh_pos() override;
  bool move_item_from_top_to_btm(bool in_use_event) override;
  bool move_item_from_btm_to_top(bool in_use_event) override;

  double start_x_;
  double start_y_;
};

}  // namespace vesk::ui::gpu::list
