/*
 * Lays the visible pool sprites out along x and recycles them one at a time. move shifts the
 * content layer, and the shared region check calls the two move_item methods when the offset
 * passes a limit. Each of them hands one sprite from the leaving row to the arriving row, places
 * it at the other end, and then shifts the indices and both limits by one item width.
 */
#include "ui/gpu/list/listh.h"

#include "platform/display/display_object_container.h"
#include "ui/gpu/list/list_item.h"

namespace vesk::ui::gpu::list {

listh::listh(list_owner_interface* in_owner, std::shared_ptr<container> in_viewport, unsigned in_max_item_sprite_count,
             double in_gap_h, double in_start_x, double in_start_y)
    : list(in_owner, std::move(in_viewport), in_max_item_sprite_count), start_x_(in_start_x), start_y_(in_start_y) {
  gap_h_ = in_gap_h;
}

double listh::offset() const { return mask_ ? mask_->x() : 0; }

void listh::set_offset(double in_offset) {
  if (mask_) mask_->set_x(static_cast<float>(in_offset));
}

void listh::set_bound() {
  current_top_ = 0;
  const double extent = item_width_ * visible_item_sprite_count() + start_x_;
  // The offset at which the last laid-out sprite ends at the viewport's right edge: 4 items of 100
  // from start 20 give 420, so a 300 wide list gets -120. Shorter content gets 0.
  current_btm_ = extent < list_width_ ? 0 : -(extent - list_width_);
}

void listh::refresh_pos() {
  int k = 0;
  for (auto& s : item_sprite_vec_) {
    if (!s->visible()) continue;
    s->set_position(static_cast<float>(start_x_ + k * item_width_), static_cast<float>(start_y_));
    ++k;
  }
}

unsigned listh::move(int32_t in_dx, int32_t) {
  if (!mask_) return RESULT_END;
  set_offset(offset() + in_dx);
  return check_out_of_region(true);
}

bool listh::move_item_from_top_to_btm(bool in_use_event) {
  const int front = current_top_item_sprite_index_;
  auto front_sprite = get_item_sprite(front);
  auto back_sprite = get_item_sprite(calc_btm_item_sprite_index(front));
  auto leaving = get_item(current_top_item_index_);
  // With top row 3 and a pool of 10, rows 3 to 12 are on sprites and row 13 arrives.
  const int arriving_index = current_top_item_index_ + static_cast<int>(max_item_sprite_count_);
  auto arriving = get_item(arriving_index);
  // Rows from info_index_ on have no data from the current fill, so they must not be shown.
  if (arriving_index >= static_cast<int>(info_index_) || !front_sprite || !back_sprite || !leaving || !arriving)
    return false;
  leaving->remove_parent(false);
  arriving->remove_parent(false);
  // Both resets come before add_parent, whose refresh then draws the arriving row last.
  leaving->reset_for_moving();
  arriving->reset_for_moving();
  arriving->add_parent(front_sprite);
  // The back sprite is read before the indices advance: if it stands at x 900 with items of 100,
  // the front one goes to 1000.
  front_sprite->set_x(static_cast<float>(back_sprite->x() + item_width_));
  ++current_top_item_index_;
  if (++current_top_item_sprite_index_ >= static_cast<int>(item_sprite_vec_.size())) current_top_item_sprite_index_ = 0;
  current_top_ -= item_width_;
  current_btm_ -= item_width_;
  // Matters when the pool is hardly wider than the list. With 4 items of 80 in a 300 wide list,
  // offset -25 would lie past a top limit of -80, and the next move could send the row straight
  // back.
  if (current_top_ < offset()) current_top_ = offset();
  if (in_use_event) dispatch_event_add_item(EVENT_ADD_BTM_ITEM_AFTER_MOVE);
  return true;
}

bool listh::move_item_from_btm_to_top(bool in_use_event) {
  if (current_top_item_index_ <= 0) return false;
  const int front = current_top_item_sprite_index_;
  auto front_sprite = get_item_sprite(front);
  auto back_sprite = get_item_sprite(calc_btm_item_sprite_index(front));
  auto arriving = get_item(current_top_item_index_ - 1);
  // This is the row on the last sprite: with top row 4 and a pool of 10, row 3 arrives and row 13
  // leaves.
  auto leaving = get_item(current_top_item_index_ - 1 + static_cast<int>(max_item_sprite_count_));
  if (!front_sprite || !back_sprite || !arriving || !leaving) return false;
  leaving->remove_parent(false);
  arriving->remove_parent(false);
  leaving->reset_for_moving();
  arriving->reset_for_moving();
  arriving->add_parent(back_sprite);
  back_sprite->set_x(static_cast<float>(front_sprite->x() - item_width_));
  --current_top_item_index_;
  if (--current_top_item_sprite_index_ < 0)
    current_top_item_sprite_index_ = static_cast<int>(item_sprite_vec_.size()) - 1;
  current_top_ += item_width_;
  current_btm_ += item_width_;
  if (current_btm_ > offset()) current_btm_ = offset();
  // Undoes an earlier clamp: a top limit of -25 plus 80 would give 55, beyond the start of the
  // content.
  if (current_top_ > 0) current_top_ = 0;
  if (in_use_event) dispatch_event_add_item(EVENT_ADD_TOP_ITEM_AFTER_MOVE);
  return true;
}

}  // namespace vesk::ui::gpu::list
