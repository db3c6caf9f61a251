#pragma once
// One goods of the PvP shop: its kind, its name and its price on a blood-tear button,
// which buys it at once. Owned by the shop list.
#include <any>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::contents::pvp::logic::shop_data {
class pvp_shop_data;
}

namespace vesk::ui::common::blood_tear {
class btn_buy;
}

namespace vesk::contents::pvp::ui::pvp_select::pvp_shop {

namespace list {

class item : public ::vesk::ui::gpu::list::list_item {
 public:
  static constexpr double WIDTH = 200;
  static constexpr double HEIGHT = 330;
  using list_item::list_item;
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool clear() override;
  double width() const override { return WIDTH; }
  double height() const override { return HEIGHT; }
  bool on_buy();
  const std::shared_ptr<logic::shop_data::pvp_shop_data>& data() const { return data_; }
  const std::shared_ptr<::vesk::ui::common::blood_tear::btn_buy>& btn_buy() const { return btn_buy_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }

 protected:
  void init() override;

 private:
  std::shared_ptr<logic::shop_data::pvp_shop_data> data_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_kind_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<::vesk::ui::common::blood_tear::btn_buy> btn_buy_;
  platform::listener_handle buy_listener_;
};

}  // namespace list
}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_shop
