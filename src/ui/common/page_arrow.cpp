/*
 * Builds up to two arrow buttons and keeps the current page and page count that they step through.
 * A press runs go_to with the neighbouring page, which stores it, rewrites both labels and then
 * sends the click event. The owner supplies the numbers through set_info, which relabels but sends
 * no event.
 */
#include "ui/common/page_arrow.h"

#include <string>

#include "platform/core/weak_call.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/arrow_btn_left.h"
#include "ui/common/arrow_btn_right.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common {

using kit = util::gpu::util;

std::shared_ptr<page_arrow> page_arrow::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                               double in_left_x, double in_left_y, double in_right_x,
                                               double in_right_y) {
  auto p = platform::make_node<page_arrow>();
  p->build(in_atlas, in_left_x, in_left_y, in_right_x, in_right_y);
  return p;
}

void page_arrow::build(const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_left_x, double in_left_y,
                       double in_right_x, double in_right_y) {
  if (!in_atlas) return;
  // The button callbacks hold a weak pointer, so the listeners stored in this object do not keep
  // it alive in a cycle.
  std::weak_ptr<display_object> weak = weak_from_this();
  // Each arrow depends on its own texture. One that is missing leaves its pointer null, which is
  // why relabel tests both.
  if (auto tex = in_atlas->get_texture("arrow/left")) {
    arrow_left_ = arrow_btn_left::create(tex);
    arrow_left_->set_position(static_cast<float>(in_left_x), static_cast<float>(in_left_y));
    child_listeners_.push_back(platform::listen(
        *arrow_left_, arrow_btn_abstract::EVENT_CLICK,
        platform::weak_call(weak, [this](auto&, const platform::common_event&) { go_to(prev_page()); })));
    add_child(arrow_left_);
  }
  if (auto tex = in_atlas->get_texture("arrow/right")) {
    arrow_right_ = arrow_btn_right::create(tex);
    arrow_right_->set_position(static_cast<float>(in_right_x), static_cast<float>(in_right_y));
    child_listeners_.push_back(platform::listen(
        *arrow_right_, arrow_btn_abstract::EVENT_CLICK,
        platform::weak_call(weak, [this](auto&, const platform::common_event&) { go_to(next_page()); })));
    add_child(arrow_right_);
  }
}

bool page_arrow::set_info(int in_cur_page, int in_max_page) {
  if (in_max_page < in_cur_page) return false;
  cur_page_ = in_cur_page;
  max_page_ = in_max_page;
  relabel();
  return true;
}

// Pages count from 0 and wrap. With 5 pages, page 0 steps back to 4 and page 4 steps forward to 0.
int page_arrow::prev_page() const { return cur_page_ - 1 < 0 ? max_page_ - 1 : cur_page_ - 1; }
int page_arrow::next_page() const { return cur_page_ + 1 >= max_page_ ? 0 : cur_page_ + 1; }

void page_arrow::relabel() {
  // The label names the page a press leads to, counted from 1: on page 0 of 5 the arrows read 5
  // and 2.
  if (arrow_left_) arrow_left_->set_text(std::to_string(prev_page() + 1));
  if (arrow_right_) arrow_right_->set_text(std::to_string(next_page() + 1));
}

void page_arrow::go_to(int in_page) {
  // State and labels change before the event goes out, so a listener that reads cur_page() gets
  // the new page.
  cur_page_ = in_page;
  relabel();
  dispatch_event_with(EVENT_CLICK, in_page);
}

void page_arrow::dispose() {
  if (is_disposed()) return;
  arrow_left_ = kit::clear_sprite(arrow_left_);
  arrow_right_ = kit::clear_sprite(arrow_right_);
  cur_page_ = max_page_ = -1;
  display_object_container::dispose();
}

}  // namespace vesk::ui::common
