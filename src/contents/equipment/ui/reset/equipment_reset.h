#pragma once
// The option reset popup (kind 132): pick one owned item on the left, see it on the right
// and re-roll its stat values (type 0), all its stats (1) or its abilities (2) for blood
// tears. Opened with the reset type; closes at once without one. Made on show, disposed
// after hiding.
#include <any>
#include <cstdint>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::contents::equipment::ui::reset {

namespace select {
class equipment_select;
}
namespace view {
class equipment_view;
}

class equipment_reset : public vesk::ui::popup::gpu::popup {
 public:
  equipment_reset(int in_type, bool in_is_auto_remove);
  ~equipment_reset() override;

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  // False while no reset type is given; otherwise both panes start over, no item chosen.
  bool refresh() override;

  int32_t reset_type() const { return reset_type_; }
  const std::shared_ptr<select::equipment_select>& select_pane() const { return select_; }
  const std::shared_ptr<view::equipment_view>& view_pane() const { return view_; }

 protected:
  void init() override;
  void init_contents() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  void on_close();

  int32_t reset_type_ = -1;
  std::shared_ptr<select::equipment_select> select_;
  std::shared_ptr<view::equipment_view> view_;
  platform::listener_handle touch_listener_;
  platform::listener_handle hide_listener_;
};

}  // namespace vesk::contents::equipment::ui::reset
