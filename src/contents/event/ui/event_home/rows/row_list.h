#pragma once
// The one-column recycling list of the event window's pages: 4 row sprites, a gap of 8,
// rows of one height. make() takes the rows (a std::vector<row_info>) and keeps the
// scroll offset, clamped to the new length. Owned by its page's list holder.
#include <memory>
#include <vector>

#include "contents/event/ui/event_home/rows/row_item.h"
#include "ui/gpu/list/listv.h"

namespace vesk::contents::event::ui::event_home::rows {

class row_list : public ::vesk::ui::gpu::list::listv {
 public:
  static constexpr unsigned SPRITES = 4;
  static constexpr double GAP = 8;
  row_list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport,
           double in_row_width, double in_row_height, unsigned in_sprites = SPRITES, double in_gap = GAP);
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;
  const std::vector<row_info>& rows() const { return rows_; }
  // Redraws the first row of that key; false when no row has it.
  bool refresh_using_key(int32_t in_key, const row_info& in_info);

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
  double row_width() const { return row_width_; }
  double row_height() const { return row_height_; }

 private:
  double row_width_;
  double row_height_;
  std::vector<row_info> rows_;
};

}  // namespace vesk::contents::event::ui::event_home::rows
