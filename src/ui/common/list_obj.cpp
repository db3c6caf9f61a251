/*
 * Ties one list to one scroll decorator and passes their events on through this node. Both must be
 * set before add_event does anything. Show and hide switch the wiring together with the
 * visibility, and did_add_event_ keeps adding and removing paired, so repeating either one has no
 * effect.
 */
#include "ui/common/list_obj.h"

#include "ui/gpu/decorator/scroll_decorator.h"
#include "ui/gpu/list/list.h"

namespace vesk::ui::common {

using gpu::decorator::scroll_decorator;
using gpu::list::list;

std::shared_ptr<list_obj> list_obj::create() { return platform::make_node<list_obj>(); }

bool list_obj::set_list(std::shared_ptr<list> in_list) {
  // A null list is refused and the one already held stays.
  if (!in_list) return false;
  list_ = std::move(in_list);
  return true;
}

bool list_obj::set_scroll(std::shared_ptr<scroll_decorator> in_scroll) {
  if (!in_scroll) return false;
  scroll_ = std::move(in_scroll);
  return true;
}

bool list_obj::make_list(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  if (!list_) return false;
  return list_->make(in_atlas, in_data);
}

bool list_obj::add_event() {
  if (!list_ || !scroll_ || did_add_event_) return false;
  did_add_event_ = true;
  scroll_->add_event();
  child_listeners_.push_back(
      platform::listen(*scroll_, scroll_decorator::EVENT_STRONG_AUTO_MOVE, [this](const platform::common_event& in_e) {
        if (const auto* info = in_e.get<scroll_decorator::strong_auto_move_data>()) {
          // Stored before the refresh, so rows that ask is_strong_auto_move while being refreshed
          // read the new state.
          is_strong_auto_move_ = info->is_start;
          if (info->need_refresh && list_) list_->refresh();
        }
      }));
  child_listeners_.push_back(
      platform::listen(*scroll_, scroll_decorator::EVENT_MOVING,
                       [this](const platform::common_event&) { dispatch_event_with(EVENT_SCROLL_MOVING); }));
  for (const char* name : {list::EVENT_ADD_TOP_ITEM_AFTER_MOVE, list::EVENT_ADD_BTM_ITEM_AFTER_MOVE}) {
    // The name is captured by value, so each handler re-sends under its own event name, with the
    // original object attached.
    child_listeners_.push_back(platform::listen(
        *list_, name, [this, name](const platform::common_event& in_e) { dispatch_event_with(name, in_e.object_); }));
  }
  return true;
}

bool list_obj::remove_event() {
  if (!list_ || !scroll_ || !did_add_event_) return false;
  did_add_event_ = false;
  scroll_->remove_event();
  // Clears the listeners on both parts, so nothing is forwarded until add_event runs again.
  scroll_->remove_event_listeners();
  list_->remove_event_listeners();
  return true;
}

bool list_obj::refresh_scroll_rect() {
  if (!list_ || !scroll_) return false;
  return scroll_->set_rect(list_->sprite());
}

void list_obj::show() {
  add_event();
  set_visible(true);
}

void list_obj::hide() {
  remove_event();
  set_visible(false);
}

// Without a decorator there is no scrolling to confuse with a tap, so taps count.
bool list_obj::enable_click_list() const { return !scroll_ || scroll_->enable_click_list(); }

void list_obj::dispose() {
  if (is_disposed()) return;
  // Must come before the resets below, since remove_event returns early once the list or the
  // decorator is null.
  remove_event();
  if (list_) list_->clear();
  list_.reset();
  if (scroll_) scroll_->clear();
  scroll_.reset();
  is_strong_auto_move_ = false;
  platform::display_object_container::dispose();
}

}  // namespace vesk::ui::common
