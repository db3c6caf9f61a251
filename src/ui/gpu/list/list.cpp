/*
 * Keeps row objects, their data and a pool of row sprites in step while the content layer mask_
 * scrolls inside the viewport sprite_. Filling runs from reset through add_info or add to
 * calc_size, which needs the visible sprites already set. A layout's move shifts the layer and
 * calls check_out_of_region, which compares the offset with current_btm_ and current_top_ and
 * recycles lines through the layout hooks; these shift the limits along with the content.
 */
#include "ui/gpu/list/list.h"

#include <cmath>

#include "platform/display/display_object_container.h"
#include "ui/gpu/list/list_item.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::gpu::list {

using kit = util::gpu::util;

list::list(list_owner_interface* in_owner, std::shared_ptr<container> in_viewport, unsigned in_max_item_sprite_count)
    : sprite_(std::move(in_viewport)), max_item_sprite_count_(in_max_item_sprite_count), owner_(in_owner) {
  if (sprite_) {
    list_width_ = sprite_->width();
    list_height_ = sprite_->height();
    mask_ = platform::sprite::create();
    sprite_->add_child(mask_);
  }
}

list::~list() = default;

// Rows and pool sprites are kept for refilling, and info_index_ at 0 makes add_info start again at
// the first row. The sprite index must return to 0 because refresh_pos lays the pool out in index
// order.
void list::reset() {
  if (!sprite_) return;
  if (mask_) mask_->set_position(0, 0);
  current_top_item_index_ = 0;
  current_top_item_sprite_index_ = 0;
  info_index_ = 0;
  for (auto& s : item_sprite_vec_) s->set_visible(false);
  for (auto& item : item_vec_) item->remove_parent(true);
  calc_size();
}

void list::add(const std::shared_ptr<list_item>& in_row, const std::any& in_data) {
  if (!in_row) return;
  item_vec_.push_back(in_row);
  // The first row sets the step for the whole list; the sizes of later rows are not read.
  if (item_width_ == 0) {
    item_width_ = in_row->width() + gap_h_;
    item_height_ = in_row->height() + gap_v_;
  }
  // The size already counts the new row: with a limit of 10, rows 0 to 9 each bring a sprite and
  // row 10 does not.
  if (item_vec_.size() <= max_item_sprite_count_ && mask_) {
    auto s = platform::sprite::create();
    s->set_visible(false);
    mask_->add_child(s);
    item_sprite_vec_.push_back(s);
  }
  // Fills the row at info_index_, which is the new one only if all earlier rows have data.
  add_info(in_data);
}

bool list::add_info(const std::any& in_data) {
  if (!in_data.has_value() || info_index_ >= item_vec_.size()) return false;
  auto& item = item_vec_[info_index_];
  item->set_info(in_data);
  // Rows beyond the pool only take their data; recycling gives them a sprite later.
  if (info_index_ < item_sprite_vec_.size()) {
    auto& s = item_sprite_vec_[info_index_];
    s->set_visible(true);
    item->add_parent(s);
  }
  ++info_index_;
  return true;
}

void list::calc_size() {
  set_bound();
  refresh_pos();
}

bool list::make(const std::shared_ptr<platform::texture_atlas>&, const std::any&) { return false; }

bool list::fill(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::vector<std::any>& in_entries) {
  reset();
  for (const auto& e : in_entries) {
    if (!e.has_value()) continue;
    // Old rows are reused first: with 3 rows and 5 entries, two new rows are made.
    if (!add_info(e)) add(make_item(in_atlas), e);
  }
  calc_size();
  return true;
}

bool list::refresh() {
  if (item_vec_.empty()) return false;
  for (auto& item : item_vec_) {
    auto* s = item->sprite();
    // Rows off screen are skipped, as add_parent refreshes them when they arrive.
    if (s && s->visible()) item->refresh();
  }
  return true;
}

unsigned list::move(int32_t, int32_t) { return 0; }

int list::get_item_index(const list_item* in_row) const {
  for (std::size_t i = 0; i < item_vec_.size(); ++i)
    if (item_vec_[i].get() == in_row) return static_cast<int>(i);
  return -1;
}

int list::last_item_index() const { return static_cast<int>(item_vec_.size()) - 1; }

bool list::clear() {
  for (auto& item : item_vec_) item->clear();
  item_vec_.clear();
  for (auto& s : item_sprite_vec_) kit::clear_sprite(s);
  item_sprite_vec_.clear();
  mask_ = kit::clear_sprite(mask_);
  sprite_ = kit::clear_sprite(sprite_);
  max_item_sprite_count_ = 0;
  current_top_ = current_btm_ = list_width_ = list_height_ = item_width_ = item_height_ = 0;
  current_top_item_index_ = current_top_item_sprite_index_ = 0;
  info_index_ = 0;
  gap_h_ = gap_v_ = 0;
  owner_ = nullptr;
  return true;
}

bool list::show() {
  if (!sprite_) return false;
  sprite_->set_visible(true);
  return true;
}

bool list::hide() {
  if (!sprite_) return false;
  sprite_->set_visible(false);
  return true;
}

std::shared_ptr<list_item> list::get_item(int in_index) const {
  return in_index >= 0 && in_index < static_cast<int>(item_vec_.size()) ? item_vec_[in_index] : nullptr;
}

std::shared_ptr<list::container> list::get_item_sprite(int in_index) const {
  return in_index >= 0 && in_index < static_cast<int>(item_sprite_vec_.size()) ? item_sprite_vec_[in_index] : nullptr;
}

int list::visible_item_sprite_count() const {
  int n = 0;
  for (const auto& s : item_sprite_vec_)
    if (s->visible()) ++n;
  return n;
}

double list::offset() const { return mask_ ? mask_->y() : 0; }
void list::set_offset(double in_offset) {
  if (mask_) mask_->set_y(static_cast<float>(in_offset));
}

unsigned list::check_out_of_region(bool in_use_event) {
  const double off = offset();
  const double s = step();
  if (off > 0 || off > current_top_) {
    // A step of 0, as before the first row is added, must not reach the division.
    const int n = s > 0 ? static_cast<int>(std::floor(std::fabs(off - current_top_) / s)) : 0;
    for (int i = 0; i <= n; ++i) {
      if (!move_item_from_btm_to_top(in_use_event)) {
        set_offset(current_top_);
        return i == 0 ? RESULT_END : RESULT_END_AFTER_MOVE;
      }
    }
    return RESULT_MOVED;
  }
  if (off < current_btm_) {
    // One line moves, plus one for each full step past the limit: limit -200, offset -270 and step
    // 50 give n = 1, so two lines.
    const int n = s > 0 ? static_cast<int>(std::floor(std::fabs(off - current_btm_) / s)) : 0;
    for (int i = 0; i <= n; ++i) {
      if (!move_item_from_top_to_btm(in_use_event)) {
        // No more lines can come in, so the content stops at the limit, which earlier passes may
        // have shifted.
        set_offset(current_btm_);
        return i == 0 ? RESULT_END : RESULT_END_AFTER_MOVE;
      }
    }
    return RESULT_MOVED;
  }
  return RESULT_MOVED;
}

int list::calc_btm_item_sprite_index(int in_top) const {
  const int count = static_cast<int>(item_sprite_vec_.size());
  // The pool is a ring whose last sprite sits just before the top one: top 3 of 10 gives 2.
  return count > 0 ? (in_top + count - 1) % count : 0;
}

void list::dispatch_event_add_item(const std::string& in_name) {
  dispatch_event(
      platform::common_event(in_name, list_add_item_info{current_top_item_index_, static_cast<int>(item_vec_.size())}));
}

}  // namespace vesk::ui::gpu::list
