#pragma once
// The sniper ring choice popup (kind 133): the pets that have a sniper ring on the left,
// the chosen pet's ring with its price and buy button on the right. A pet chosen in the
// left pane reaches the right one through "touch_for_choice" on the equipment manager.
// No show argument; buying leaves it open.
#include <any>
#include <memory>
#include <vector>

#include "ui/popup/gpu/popup.h"

namespace vesk::contents::equipment::ui::equipment_ring_sniper_choice {

namespace select {
class pet_select;
}
namespace view {
class equipment_view;
}

class equipment_ring_sniper_choice : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double GAP = 16;

  equipment_ring_sniper_choice(int in_type, bool in_is_auto_remove);
  bool show(const std::any& in_arg = {}) override;
  bool hide(bool in_use_tween = true) override;
  void dispose() override;

  const std::shared_ptr<select::pet_select>& pane_select() const { return select_; }
  const std::shared_ptr<view::equipment_view>& pane_view() const { return view_; }

 protected:
  void init() override;
  void init_contents() override;
  // From the left pane's left edge to the right pane's right edge, as high as the left pane.
  bool set_group_rect() override;

 private:
  void on_close();

  std::shared_ptr<select::pet_select> select_;
  std::shared_ptr<view::equipment_view> view_;
  platform::listener_handle choice_listener_;
  std::vector<platform::listener_handle> child_listeners_;
};

}  // namespace vesk::contents::equipment::ui::equipment_ring_sniper_choice
