#pragma once
// What a row of the blood-tear tabs shares: the tab's row height, the row's width, and the
// blood-tear buy button at the bottom middle, whose press the row handles. Owned by the
// tab's list.
#include <functional>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/gpu/list/list_item.h"

namespace vesk::ui::common::blood_tear {
class btn_buy;
}

namespace vesk::contents::pvp::ui::pvp_select::obj {

class goods_row : public ::vesk::ui::gpu::list::list_item {
 public:
  static constexpr double HEIGHT = 330;
  double width() const override { return width_; }
  double height() const override { return HEIGHT; }
  const std::shared_ptr<::vesk::ui::common::blood_tear::btn_buy>& btn_buy() const { return btn_buy_; }

 protected:
  goods_row(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_owner, double in_width)
      : list_item(std::move(in_atlas), in_owner), width_(in_width) {}
  // The button on the row's layer; a press calls in_press.
  void init_btn_buy(std::function<void()> in_press);
  void clear_btn_buy();

  std::shared_ptr<::vesk::ui::common::blood_tear::btn_buy> btn_buy_;

 private:
  double width_;
  platform::listener_handle buy_listener_;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::obj
