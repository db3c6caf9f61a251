#pragma once
// One blood-tear service of the reset items: its name, what it does and its price on a
// blood-tear button that starts it: the equipment reset window (popup 132) of its reset
// type, a random ring sniper, the ring-sniper choice (popup 133), or the pet reset, whose
// row holds the two pets to trade (each slot opens the trade pet list, popup 134) and
// trades them. The services check and take their price themselves. Owned by the reset
// list.
#include <any>
#include <array>
#include <cstdint>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::ui::common::blood_tear {
class btn_buy;
}

namespace vesk::contents::pvp::ui::pvp_select {

namespace reset_obj::list {

class item : public ::vesk::ui::gpu::list::list_item {
 public:
  static constexpr double WIDTH = 260;
  static constexpr double HEIGHT = 330;
  // The shop product each kind is priced by.
  static int32_t product_of(int in_kind);

  using list_item::list_item;
  ~item() override;
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool clear() override;
  double width() const override { return WIDTH; }
  double height() const override { return HEIGHT; }
  // The button: starts the service.
  bool on_press();
  // The pet reset's slots: opens the trade pet list for a slot.
  bool on_slot(int in_slot);
  int kind() const { return kind_; }
  int32_t trade_pet(int in_slot) const { return in_slot >= 0 && in_slot < 2 ? trade_pets_[in_slot] : -1; }
  const std::shared_ptr<::vesk::ui::common::blood_tear::btn_buy>& btn_buy() const { return btn_buy_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_slot(int in_slot) const { return btn_slots_[in_slot]; }

 protected:
  void init() override;

 private:
  void on_pet_chosen(const platform::common_event& in_event);
  void refresh_slots();

  int kind_ = -1;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<::vesk::ui::common::blood_tear::btn_buy> btn_buy_;
  std::array<std::shared_ptr<::vesk::ui::util::gpu::text_button>, 2> btn_slots_;
  std::array<int32_t, 2> trade_pets_{-1, -1};
  int choosing_slot_ = -1;
  platform::listener_handle buy_listener_;
  platform::listener_handle choice_listener_;
};

}  // namespace reset_obj::list
}  // namespace vesk::contents::pvp::ui::pvp_select
