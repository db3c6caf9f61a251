/*
 * Stacks ability rows for one owner and reports taps on them through a single handler. set_info()
 * throws away the old rows, builds new ones and marks the current one. A tap reaches the handler
 * with its row but changes no selection here; the handler decides and calls select() if the choice
 * stands.
 */
#include "ui/common/ability_list/ability_list.h"

#include "platform/core/weak_call.h"
#include "ui/common/ability_list/ability_item.h"

namespace vesk::ui::common::ability_list {

std::shared_ptr<ability_list> ability_list::create(std::shared_ptr<platform::texture_atlas> in_atlas,
                                                   click_fn in_click) {
  auto list = platform::make_node<ability_list>();
  list->atlas_ = std::move(in_atlas);
  list->click_ = std::move(in_click);
  return list;
}

bool ability_list::set_info(int32_t in_owner, const std::vector<row>& in_rows, int32_t in_current) {
  // Runs before the empty test, as does the owner change, so an empty list still removes the old
  // rows and records the new owner.
  clear_items();
  owner_ = in_owner;
  if (in_rows.empty()) return false;
  auto self = std::static_pointer_cast<ability_list>(shared_from_this());
  for (const auto& [index, text] : in_rows) {
    auto item = ability_item::create(atlas_, index, text);
    // The row is stored at the end of the loop body, so size() counts the rows above it: y is 0,
    // then 45, then 90.
    item->set_y(static_cast<float>(ROW_STEP * static_cast<double>(items_.size())));
    add_child(item);
    // Held weakly so that the listener on a row does not keep that same row alive. The locked
    // pointer then holds the row while the handler runs.
    std::weak_ptr<ability_item> weak_item = item;
    listeners_.push_back(
        platform::listen(*item, ability_item::EVENT_CLICK,
                         platform::weak_call(self, [weak_item](ability_list& in_self, const platform::common_event&) {
                           auto hit = weak_item.lock();
                           if (hit && in_self.click_) in_self.click_(*hit);
                         })));
    items_.push_back(std::move(item));
  }
  for (const auto& item : items_)
    if (item->ability_index() == in_current) item->set_selected(true);
  return true;
}

// Compares by address, so null or a row of another list clears the selection. The click handler is
// not called.
void ability_list::select(ability_item* in_item) {
  for (const auto& item : items_) item->set_selected(item.get() == in_item);
}

ability_item* ability_list::selected() const {
  for (const auto& item : items_)
    if (item->is_selected()) return item.get();
  return nullptr;
}

// Listeners are dropped first, so no handler is left on a row being disposed.
void ability_list::clear_items() {
  listeners_.clear();
  for (auto& item : items_) item->dispose();
  items_.clear();
}

void ability_list::dispose() {
  if (is_disposed()) return;
  clear_items();
  click_ = nullptr;
  atlas_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::ui::common::ability_list
