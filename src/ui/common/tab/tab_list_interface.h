#pragma once
// A tab bar: one selected tab at a time.
namespace vesk::ui::common::tab {

class tab_btn_interface;

class tab_list_interface {
 public:
  virtual ~tab_list_interface() = default;
  virtual bool select(tab_btn_interface* in_tab, bool in_dispatch = true) = 0;
  virtual bool unselect() = 0;
};

}  // namespace vesk::ui::common::tab
