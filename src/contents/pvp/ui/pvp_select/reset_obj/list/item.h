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
#include <utility>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/pvp/ui/pvp_select/obj/goods_row.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::pvp::ui::pvp_select {

namespace reset_obj::list {

class item : public obj::goods_row {
 public:
  // The sub tabs: all services, the pet reset, the equipment resets and the ring snipers.
  enum tab : int { TAB_ALL, TAB_PET, TAB_EQUIPMENT, TAB_RING_SNIPER };
  static constexpr int TYPE_EQUIPMENT_RESET_SP = 0;
  static constexpr int TYPE_EQUIPMENT_RESET_BASIC_1 = 1;
  static constexpr int TYPE_EQUIPMENT_RESET_BASIC_2 = 2;
  static constexpr int TYPE_RING_SNIPER_SUMMON = 3;
  static constexpr int TYPE_RING_SNIPER_CHOICE = 4;
  static constexpr int TYPE_PET_RESET = 5;
  static constexpr double WIDTH = 260;
  // The windows its buttons open: an equipment reset's buy button the equipment reset of its
  // reset type, the ring-sniper choice's buy button the choice, a pet reset slot the trade pet
  // list.
  static constexpr unsigned EQUIPMENT_RESET_OPENS = common_lib::popup::popup_enums::POPUP_EQUIPMENT_RESET;
  static constexpr unsigned RING_SNIPER_CHOICE_OPENS =
      common_lib::popup::popup_enums::POPUP_EQUIPMENT_RING_SNIPER_CHOICE;
  static constexpr unsigned SLOT_OPENS = common_lib::popup::popup_enums::POPUP_PET_CHOICE_FOR_TRADE;
  // The names the PvP window joins a kind's buy button (an equipment reset, the ring-sniper
  // choice) and the pet reset's slots by, which their taps run; the reset type an equipment
  // reset's window is given.
  static const char* press_join(int in_kind);
  static const char* slot_join(int in_slot);
  static int reset_type(int in_kind);
  // The trade pet list's argument for a slot: the slot and the other slot's pet.
  std::any slot_arg(int in_slot) const;
  // The row kinds (int) of a sub tab, in order: the pet reset, the three equipment resets,
  // the two ring snipers, or for "all" (and any other) all six, pet reset first.
  static std::vector<std::any> rows_of(int in_tab);
  // The shop product each kind is priced by.
  static int32_t product_of(int in_kind);

  item(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_owner)
      : goods_row(std::move(in_atlas), in_owner, WIDTH) {}
  ~item() override;
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool clear() override;
  // The button: starts the service.
  bool on_press();
  // The pet reset's slots: opens the trade pet list for a slot.
  bool on_slot(int in_slot);
  int kind() const { return kind_; }
  int32_t trade_pet(int in_slot) const { return in_slot >= 0 && in_slot < 2 ? trade_pets_[in_slot] : -1; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  // The pet reset's line of what the swap needs and how many owned pets meet it.
  const std::shared_ptr<platform::text_field>& txt_need() const { return txt_need_; }
  // The owned pets the swap takes: five stars or more.
  static int count_tradable_pets();
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_slot(int in_slot) const { return btn_slots_[in_slot]; }

 protected:
  void init() override;

 private:
  void on_pet_chosen(const platform::common_event& in_event);
  void refresh_slots();
  // Declares on the buy button the PvP window's join its press runs for the row's kind (once the
  // row has both its button and its kind).
  void declare_press_join();

  int kind_ = -1;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_need_;
  std::array<std::shared_ptr<::vesk::ui::util::gpu::text_button>, 2> btn_slots_;
  std::array<int32_t, 2> trade_pets_{-1, -1};
  int choosing_slot_ = -1;
  platform::listener_handle choice_listener_;
};

}  // namespace reset_obj::list
}  // namespace vesk::contents::pvp::ui::pvp_select
