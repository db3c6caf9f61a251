#pragma once
// What a list's owner tells the rows: a strong fling is running (skip costly refreshes),
// and whether a tap on a row counts (not while the content is dragged).
namespace vesk::ui::gpu::list {

class list_owner_interface {
 public:
  virtual ~list_owner_interface() = default;
  virtual bool is_strong_auto_move() const = 0;
  virtual bool enable_click_list() const = 0;
};

}  // namespace vesk::ui::gpu::list
