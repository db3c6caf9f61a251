/*
 * Stacks the visible pool sprites downward and recycles them one at a time as the content layer
 * moves on y. A step down the data reuses the top sprite below the bottom one, and a step back
 * does the reverse. The row index, the sprite index and both limits change together after the
 * sprite is placed, and the listeners are told last.
 */
#include "ui/gpu/list/listv.h"

#include "platform/display/display_object_container.h"
#include "ui/gpu/list/list_item.h"

namespace vesk::ui::gpu::list {

listv::listv(list_owner_interface* in_owner, std::shared_ptr<container> in_viewport, unsigned in_max_item_sprite_count,
             double in_gap_v, double in_start_x, double in_start_y)
    : list(in_owner, std::move(in_viewport), in_max_item_sprite_count), start_x_(in_start_x), start_y_(in_start_y) {
  gap_v_ = in_gap_v;
}

void listv::set_bound() {
  current_top_ = 0;
  const double total = item_height_ * visible_item_sprite_count() + start_y_;
  // Only the laid-out sprites count, not all rows, since each recycling step shifts the limit
  // further. 10 rows of 50 in a 300 high list give -200.
  current_btm_ = total < list_height_ ? 0 : list_height_ - total;
}

void listv::refresh_pos() {
  int k = 0;
  for (auto& s : item_sprite_vec_) {
    if (!s->visible()) continue;
    s->set_position(static_cast<float>(start_x_), static_cast<float>(start_y_ + k * item_height_));
    // Counts visible sprites only, so hidden ones leave no gap in the column.
    ++k;
  }
}

unsigned listv::move(int32_t, int32_t in_dy) {
  set_offset(offset() + in_dy);
  return check_out_of_region(true);
}

bool listv::move_item_from_top_to_btm(bool in_use_event) {
  const int top = current_top_item_sprite_index_;
  auto top_sprite = get_item_sprite(top);
  auto btm_sprite = get_item_sprite(calc_btm_item_sprite_index(top));
  auto leaving = get_item(current_top_item_index_);
  const int arriving_index = current_top_item_index_ + static_cast<int>(max_item_sprite_count_);
  auto arriving = get_item(arriving_index);
  // Everything is checked before the first change, so a refusal leaves rows, sprites and limits as
  // they were.
  if (!top_sprite || !btm_sprite || !leaving || !arriving || arriving_index >= static_cast<int>(info_index_))
    return false;
  leaving->remove_parent(false);
  arriving->remove_parent(false);
  leaving->reset_for_moving();
  arriving->reset_for_moving();
  // The top sprite now belongs to the arriving row; its old row was detached above and keeps its
  // layer for later.
  arriving->add_parent(top_sprite);
  top_sprite->set_y(static_cast<float>(btm_sprite->y() + item_height_));
  ++current_top_item_index_;
  if (++current_top_item_sprite_index_ >= static_cast<int>(item_sprite_vec_.size())) current_top_item_sprite_index_ = 0;
  current_top_ -= item_height_;
  current_btm_ -= item_height_;
  // With 7 rows of 50 in a 320 high list, offset -35 would already be past a top limit of -50; the
  // limit becomes -35 instead.
  if (current_top_ < offset()) current_top_ = offset();
  if (in_use_event) dispatch_event_add_item(EVENT_ADD_BTM_ITEM_AFTER_MOVE);
  return true;
}

bool listv::move_item_from_btm_to_top(bool in_use_event) {
  const int top = current_top_item_sprite_index_;
  auto top_sprite = get_item_sprite(top);
  auto btm_sprite = get_item_sprite(calc_btm_item_sprite_index(top));
  if (current_top_item_index_ <= 0) return false;
  auto arriving = get_item(current_top_item_index_ - 1);
  // The row on the bottom sprite, one pool length below the arriving row: arriving 0 and a pool of
  // 10 give row 10.
  auto leaving = get_item(current_top_item_index_ - 1 + static_cast<int>(max_item_sprite_count_));
  if (!top_sprite || !btm_sprite || !arriving || !leaving) return false;
  leaving->remove_parent(false);
  arriving->remove_parent(false);
  leaving->reset_for_moving();
  arriving->reset_for_moving();
  arriving->add_parent(btm_sprite);
  btm_sprite->set_y(static_cast<float>(top_sprite->y() - item_height_));
  --current_top_item_index_;
  // Stepping back from sprite 0 wraps to the last one, which has just become the top sprite.
  if (--current_top_item_sprite_index_ < 0)
    current_top_item_sprite_index_ = static_cast<int>(item_sprite_vec_.size()) - 1;
  current_top_ += item_height_;
  current_btm_ += item_height_;
  // Keeps the bottom limit from passing the content, which would set off a step the other way on
  // the next move.
  if (current_btm_ > offset()) current_btm_ = offset();
  if (current_top_ > 0) current_top_ = 0;
  if (in_use_event) dispatch_event_add_item(EVENT_ADD_TOP_ITEM_AFTER_MOVE);
  return true;
}

}  // namespace vesk::ui::gpu::list
