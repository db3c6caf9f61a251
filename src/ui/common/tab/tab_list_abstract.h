#pragma once
// Base of the tab bars: the concrete bar makes its tab buttons in init (add_item); one
// tab is selected at a time and selecting sends "event_select" with the tab's type.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object_container.h"
#include "ui/common/tab/tab_list_interface.h"

namespace vesk::platform {
class texture_atlas;
}

namespace vesk::ui::common::tab {

class tab_btn_abstract;

class tab_list_abstract : public platform::display_object_container, public tab_list_interface {
 public:
  static constexpr const char* EVENT_SELECT = "event_select";

  tab_btn_interface* get_item(int in_tab) const;
  bool refresh();
  bool reset(int in_tab);
  bool select_using_type(int in_type);
  bool select(tab_btn_interface* in_tab, bool in_dispatch = true) override;
  bool unselect() override;
  bool hide_tab(int in_tab);
  std::string get_name(int in_tab) const;
  int select_type() const;
  // The bar's tabs, left to right as they were added (a tab hidden by hide_tab included).
  const std::vector<std::shared_ptr<tab_btn_abstract>>& items() const { return item_vec_; }
  void dispose() override;

 protected:
  // Listeners on the parts this object owns; they go away with it.
  std::vector<platform::listener_handle> child_listeners_;
  tab_list_abstract() = default;
  void construct(const std::shared_ptr<platform::texture_atlas>& in_atlas) { init(in_atlas); }
  virtual void init(const std::shared_ptr<platform::texture_atlas>&) {}
  // Listens to the tab's "event_select", adds it as a child and to the bar's list.
  void add_item(const std::shared_ptr<tab_btn_abstract>& in_tab);

  std::vector<std::shared_ptr<tab_btn_abstract>> item_vec_;
  tab_btn_interface* select_item_ = nullptr;
};

}  // namespace vesk::ui::common::tab
