#pragma once
// A tab of a tab bar.
namespace vesk::ui::common::tab {

class tab_btn_interface {
 public:
  virtual ~tab_btn_interface() = default;
  virtual bool select() = 0;
  virtual bool unselect() = 0;
  virtual bool refresh() = 0;
  virtual int type() const = 0;
};

}  // namespace vesk::ui::common::tab
