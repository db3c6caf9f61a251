/*
 * Shows an item's stats in a fixed pool of rows that is built once and reused. set_info clears and
 * hides the whole pool, then fills rows from the top, so the visible rows form an unbroken run.
 * The reveal relies on this: step fades in one row per tick and takes the first hidden row as the
 * end.
 */
#include "obj/hero/ui/equipment_manage/detail/stat/stat_group.h"

#include <algorithm>

#include "obj/hero/ui/equipment_manage/detail/stat/stat_item.h"
#include "platform/core/weak_call.h"
#include "ui/util/gpu/util.h"

namespace vesk::obj::hero::ui::equipment_manage::detail::stat {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<stat_group> stat_group::create(double in_row_spacing, double in_text_size) {
  auto group = platform::make_node<stat_group>();
  group->build(in_row_spacing, in_text_size);
  return group;
}

void stat_group::build(double in_row_spacing, double in_text_size) {
  for (int i = 0; i < ROW_COUNT; ++i) {
    auto row = stat_item::create(in_text_size);
    // Rows sit at fixed multiples of the spacing: at 28, the last of the ten starts at 252.
    row->set_position(0, static_cast<float>(i * in_row_spacing));
    row->hide();
    add_child(row);
    rows_.push_back(std::move(row));
  }
  timer_ = std::make_unique<::vesk::logic::util::timeout_obj>();
}

bool stat_group::set_info(const std::optional<stat_vec>* in_stats, const std::optional<stat_vec>* in_worn,
                          bool in_is_show_diff) {
  // This check comes before the rows are cleared, unlike the one for an empty list below, which
  // leaves them hidden.
  if (!in_stats || !*in_stats) return false;
  for (const auto& row : rows_) {
    row->reset();
    row->hide();
  }
  const stat_vec& stats = **in_stats;
  if (stats.empty()) return false;
  std::size_t next = 0;
  for (const auto& s : stats) {
    if (next >= rows_.size()) break;
    const unit::stat::stat_data* partner = nullptr;
    // The partner stays null when nothing is worn or the worn item lacks this stat; the row then
    // counts the whole value as gain.
    if (in_worn && *in_worn)
      for (const auto& w : **in_worn)
        if (w.index() == s.index()) {
          partner = &w;
          break;
        }
    rows_[next]->set_info_using_data(s, partner, in_is_show_diff);
    rows_[next]->show();
    ++next;
  }
  return true;
}

bool stat_group::hidden_for_ani() {
  // The pool is empty only before build or after dispose, so true does not mean that a row was
  // visible.
  if (rows_.empty()) return false;
  for (const auto& row : rows_)
    if (row->visible()) row->hidden_for_ani();
  return true;
}

bool stat_group::hidden_value() {
  if (rows_.empty()) return false;
  for (const auto& row : rows_)
    if (row->visible()) row->hidden_value();
  return true;
}

bool stat_group::show_ani() {
  if (!timer_) return false;
  timer_->clear_timeout();
  next_ = 0;
  step();
  return true;
}

void stat_group::step() {
  if (is_disposed()) return;
  // With three visible rows, fades start at 0, 300 and 600 ms, and the event follows at 900 ms,
  // when row 3 is found hidden.
  if (next_ < 0 || next_ >= static_cast<int>(rows_.size()) || !rows_[static_cast<std::size_t>(next_)]->visible()) {
    dispatch_event_with(EVENT_SHOW_ANI_COMPLETE);
    return;
  }
  rows_[static_cast<std::size_t>(next_)]->show_ani();
  ++next_;
  std::weak_ptr<stat_group> weak = std::static_pointer_cast<stat_group>(shared_from_this());
  timer_->set_timeout(platform::weak_call(weak, [](stat_group& in_self) { in_self.step(); }), STEP_MS);
}

double stat_group::text_height() const {
  double bottom = 0;
  // Rows hidden by alpha for the reveal still count, provided they remain visible, so the height
  // does not change as they fade in.
  for (const auto& row : rows_)
    if (row->visible()) bottom = std::max(bottom, row->y() + row->text_height());
  return bottom;
}

int stat_group::visible_count() const {
  int n = 0;
  for (const auto& row : rows_)
    if (row->visible()) ++n;
  return n;
}

void stat_group::dispose() {
  if (is_disposed()) return;
  if (timer_) timer_->clear_timeout();
  timer_.reset();
  for (auto& row : rows_) row = kit::clear_sprite(row);
  rows_.clear();
  display_object_container::dispose();
}

}  // namespace vesk::obj::hero::ui::equipment_manage::detail::stat
