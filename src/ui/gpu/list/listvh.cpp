/*
 * Arranges the pool as a grid of columns and lines, scrolled on y and recycled a whole line at a
 * time. The pool holds columns times lines sprites, and both top indices advance by the column
 * count, so they keep pointing at the first cell of a line. In each recycling step the cells move
 * one by one, and the indices and limits change once after the loop.
 */
#include "ui/gpu/list/listvh.h"

#include <cmath>

#include "platform/display/display_object_container.h"
#include "ui/gpu/list/list_item.h"

namespace vesk::ui::gpu::list {

listvh::listvh(list_owner_interface* in_owner, std::shared_ptr<container> in_viewport, unsigned in_columns,
               unsigned in_rows, double in_gap_h, double in_gap_v, double in_start_x, double in_start_y)
    : list(in_owner, std::move(in_viewport), in_columns * in_rows),
      max_item_sprite_count_h_(in_columns),
      max_item_sprite_count_v_(in_rows),
      start_x_(in_start_x),
      start_y_(in_start_y) {
  gap_h_ = in_gap_h;
  gap_v_ = in_gap_v;
}

void listvh::set_bound() {
  current_top_ = 0;
  const int c = static_cast<int>(max_item_sprite_count_h_);
  // Rounds up so that a partly filled line counts: 7 visible sprites in 3 columns give (7 + 2) / 3
  // = 3 lines.
  const int rows = c > 0 ? (visible_item_sprite_count() + c - 1) / c : 0;
  const double total = item_height_ * rows + start_y_;
  current_btm_ = total < list_height_ ? 0 : list_height_ - total;
}

void listvh::refresh_pos() {
  const int c = static_cast<int>(max_item_sprite_count_h_);
  for (int i = 0; i < static_cast<int>(item_sprite_vec_.size()); ++i) {
    auto& s = item_sprite_vec_[i];
    if (!s->visible() || c <= 0) continue;
    s->set_position(static_cast<float>(start_x_ + item_width_ * (i % c)),
                    static_cast<float>(start_y_ + item_height_ * (i / c)));
  }
}

unsigned listvh::move(int32_t, int32_t in_dy) {
  set_offset(offset() + in_dy);
  return check_out_of_region(true);
}

bool listvh::move_item_from_top_to_btm(bool) {
  const int c = static_cast<int>(max_item_sprite_count_h_);
  const int p = static_cast<int>(max_item_sprite_count_);
  // First sprite of the bottom line: with 12 sprites in 3 columns, top sprite 3 makes 2 the last
  // sprite and b = 0.
  const int b = calc_btm_item_sprite_index(current_top_item_sprite_index_) - (c - 1);
  for (int col = 0; col < c; ++col) {
    auto src = get_item_sprite(current_top_item_sprite_index_ + col);
    auto dst = get_item_sprite(b + col);
    auto leaving = get_item(current_top_item_index_ + col);
    const int arriving_index = current_top_item_index_ + p + col;
    auto arriving = get_item(arriving_index);
    if (!src || !dst || !leaving || !arriving || arriving_index >= static_cast<int>(info_index_)) {
      // No cell of the next line has data, so nothing has changed yet and the end is reported.
      if (col == 0) return false;
      // The last line is only partly filled. With 14 entries, 3 columns and a pool of 12, rows 12
      // and 13 move in while the third sprite keeps row 2 in its old place, where scrolling back
      // finds it.
      break;
    }
    leaving->remove_parent(false);
    arriving->remove_parent(false);
    leaving->reset_for_moving();
    arriving->reset_for_moving();
    arriving->add_parent(src);
    src->set_y(static_cast<float>(dst->y() + item_height_));
  }
  // A partly filled line still counts as a full one, which keeps the index a multiple of the
  // column count.
  current_top_item_index_ += c;
  current_top_item_sprite_index_ += c;
  // A full pool is a multiple of the column count, so the index lands exactly on the size before
  // it wraps.
  if (current_top_item_sprite_index_ >= static_cast<int>(item_sprite_vec_.size())) current_top_item_sprite_index_ = 0;
  current_top_ -= item_height_;
  current_btm_ -= item_height_;
  if (current_top_ < offset()) current_top_ = offset();
  return true;
}

bool listvh::move_item_from_btm_to_top(bool) {
  const int c = static_cast<int>(max_item_sprite_count_h_);
  const int p = static_cast<int>(max_item_sprite_count_);
  const int b = calc_btm_item_sprite_index(current_top_item_sprite_index_) - (c - 1);
  // Negative when the first line is already on top; the first cell then finds no arriving row and
  // the method returns false.
  const int r = current_top_item_index_ - c;
  for (int col = 0; col < c; ++col) {
    auto src = get_item_sprite(b + col);
    auto dst = get_item_sprite(current_top_item_sprite_index_ + col);
    auto leaving = get_item(r + p + col);
    const int arriving_index = r + col;
    auto arriving = arriving_index >= 0 ? get_item(arriving_index) : nullptr;
    if (!src || !dst || !leaving || !arriving || arriving_index >= static_cast<int>(info_index_)) {
      if (col == 0) return false;
      // Cells without a leaving row were not moved on the way down, so their sprites already stand
      // in this line.
      break;
    }
    leaving->remove_parent(false);
    arriving->remove_parent(false);
    leaving->reset_for_moving();
    arriving->reset_for_moving();
    arriving->add_parent(src);
    // dst is the old top line, so the reused sprite goes one line above it in the same column.
    src->set_y(static_cast<float>(dst->y() - item_height_));
  }
  current_top_item_index_ -= c;
  current_top_item_sprite_index_ -= c;
  if (current_top_item_sprite_index_ < 0)
    current_top_item_sprite_index_ = static_cast<int>(item_sprite_vec_.size()) - c;
  current_top_ += item_height_;
  current_btm_ += item_height_;
  // Keeps the content from lying below the new bottom limit when the pool is hardly taller than
  // the viewport.
  if (current_btm_ > offset()) current_btm_ = offset();
  if (current_top_ > 0) current_top_ = 0;
  return true;
}

}  // namespace vesk::ui::gpu::list
