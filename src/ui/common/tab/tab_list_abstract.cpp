/*
 * Keeps a bar's tabs in order together with the one selected. A tap arrives as the tab's own event
 * and ends in select, which releases the old tab, marks the new one and sends the bar's event with
 * the type as an int. Choosing by type through reset takes the same path, so listeners cannot tell
 * the two apart.
 */
#include "ui/common/tab/tab_list_abstract.h"

#include "ui/common/tab/tab_btn_abstract.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common::tab {

void tab_list_abstract::add_item(const std::shared_ptr<tab_btn_abstract>& in_tab) {
  if (!in_tab) return;
  child_listeners_.push_back(
      platform::listen(*in_tab, tab_btn_abstract::EVENT_SELECT, [this](const platform::common_event& in_e) {
        if (const auto* b = in_e.get<tab_btn_abstract*>(); b && *b) select(*b, true);
      }));
  add_child(in_tab);
  item_vec_.push_back(in_tab);
}

tab_btn_interface* tab_list_abstract::get_item(int in_tab) const {
  for (const auto& b : item_vec_)
    if (b->type() == in_tab) return b.get();
  return nullptr;
}

bool tab_list_abstract::refresh() {
  if (item_vec_.empty()) return false;
  for (auto& b : item_vec_) b->refresh();
  return true;
}

bool tab_list_abstract::reset(int in_tab) {
  auto* t = get_item(in_tab);
  return t && select(t, true);
}

bool tab_list_abstract::select_using_type(int in_type) { return reset(in_type); }

// Choosing the tab already selected releases it, selects it again and sends the event once more.
// select_item_ is set before the dispatch, so a listener that asks select_type gets the new tab.
bool tab_list_abstract::select(tab_btn_interface* in_tab, bool in_dispatch) {
  if (!in_tab) return false;
  unselect();
  in_tab->select();
  select_item_ = in_tab;
  if (in_dispatch) dispatch_event_with(EVENT_SELECT, in_tab->type());
  return true;
}

bool tab_list_abstract::unselect() {
  if (!select_item_) return false;
  select_item_->unselect();
  select_item_ = nullptr;
  return true;
}

// Only the display changes: the tab stays in the list, and reset can still select it by type.
bool tab_list_abstract::hide_tab(int in_tab) {
  for (auto& b : item_vec_) {
    if (b->type() == in_tab) {
      b->set_visible(false);
      return true;
    }
  }
  return false;
}

std::string tab_list_abstract::get_name(int in_tab) const {
  for (const auto& b : item_vec_)
    if (b->type() == in_tab) return b->tab_name();
  return "";
}

int tab_list_abstract::select_type() const { return select_item_ ? select_item_->type() : -1; }

void tab_list_abstract::dispose() {
  if (is_disposed()) return;
  for (auto& b : item_vec_) util::gpu::util::clear_sprite(b);
  item_vec_.clear();
  // A plain pointer to a tab that item_vec_ held, so it must not outlive the list.
  select_item_ = nullptr;
  platform::display_object_container::dispose();
}

}  // namespace vesk::ui::common::tab
