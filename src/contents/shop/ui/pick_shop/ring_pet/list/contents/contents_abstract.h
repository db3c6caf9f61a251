#pragma once
// The panel of a ring-pet pick row, bound to one pool (composition type): a pick panel
// without a pick window. The paid kind shows the draw's price and confirms; the choice
// kind shows the cards held and lets the player choose the ring pet first. Owned by its
// row.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/shop/ui/pick_shop/obj/pick_panel.h"
#include "contents/shop/ui/pick_shop/obj/priced_draw.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::shop::ui::pick_shop::ring_pet::list::contents {

class contents_abstract : public obj::pick_panel {
 public:
  // The window the help button opens: the pool's ring pets (the ring pets' show_card_brief).
  static constexpr unsigned HELP_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_RING_PET_BRIEF_WITH_ARROW;
  int32_t composition_type() const { return composition_type_; }
  // The brief over the pool's ring pets.
  std::optional<common_lib::popup::popup_call> help_call() const override;

 protected:
  contents_abstract(int32_t in_type, int32_t in_composition_type, ::vesk::ui::gpu::list::list_item* in_owner,
                    std::shared_ptr<platform::texture_atlas> in_atlas)
      : pick_panel(in_type, in_owner, std::move(in_atlas)), composition_type_(in_composition_type) {}
  // The draws play no window: they run at once.
  std::shared_ptr<obj::window_abstract> make_window() override { return nullptr; }
  void onClickHelp() override;
  const char* help_join() const override { return "ring_pet_help"; }

  int32_t composition_type_;
};

class contents_pick_ring_pet : public obj::priced_draw<contents_abstract> {
 public:
  contents_pick_ring_pet(::vesk::ui::gpu::list::list_item* in_owner, std::shared_ptr<platform::texture_atlas> in_atlas,
                         int32_t in_type, int32_t in_composition_type)
      : priced_draw(in_type, in_composition_type, in_owner, std::move(in_atlas)) {}
  // Stores the goods type and shows its price; false without a price.
  bool set_info(int32_t in_goods_type) override;

 protected:
  std::string_view confirm_key() const override { return "RING_PET_PICK_CONFIRM"; }
  bool do_pick() override;
};

class contents_pick_ring_pet_card_choice : public contents_abstract {
 public:
  // The window the button opens: the choice of the ring pet drawn.
  static constexpr unsigned CHOICE_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_RING_PET_CHOICE;
  // The name of the pick shop's join the button's tap runs.
  static constexpr const char* CHOICE_JOIN = "ring_pet_choice";
  contents_pick_ring_pet_card_choice(::vesk::ui::gpu::list::list_item* in_owner,
                                     std::shared_ptr<platform::texture_atlas> in_atlas, int32_t in_type,
                                     int32_t in_composition_type, int32_t in_card_type)
      : contents_abstract(in_type, in_composition_type, in_owner, std::move(in_atlas)), card_type_(in_card_type) {}
  // The goods type is not used: the title and the cards held.
  bool set_info(int32_t in_goods_type) override;
  platform::display_object* btn_buy() const override;
  void onClickBuy() override;
  // The ring pet inventory's room (its full popup) and a card held.
  bool check_choice() override;
  int32_t card_type() const { return card_type_; }
  // The button's text: the cards held.
  std::string btn_text() const;
  int32_t choice_ring_pet_index() const { return choice_ring_pet_index_; }
  void dispose() override;

 protected:
  void init() override;
  void init_btn_buy() override;
  // Opens the ring-pet choice popup for the card type, through the window's join, which checks
  // first; the draw follows its answer.
  void onPick() override;
  bool has_enough_cost() override;
  bool do_pick() override;

 private:
  void on_choice(int32_t in_index);

  int32_t card_type_;
  int32_t choice_ring_pet_index_ = -1;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_buy_;
  platform::listener_handle choice_listener_;
};

}  // namespace vesk::contents::shop::ui::pick_shop::ring_pet::list::contents
