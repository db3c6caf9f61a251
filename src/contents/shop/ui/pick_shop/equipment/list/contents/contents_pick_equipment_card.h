#pragma once
// A draw with a pick card of one kind (list types 3 to 14): a text button with the number
// of cards held; a tap draws without confirmation. The premium, B and A cards (3 to 11)
// also draw ten at a time: their ten-card control opens the confirmation (popup 104),
// whose "pick_multi" for this card type runs the ten-card draw (its result is popup 103).
// The choice cards (12 to 14) let the player choose the item first through the
// equipment choice popup.
#include <memory>
#include <optional>

#include "contents/shop/ui/pick_shop/equipment/list/contents/contents_abstract.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::shop::ui::pick_shop::equipment::list::contents {

class contents_pick_equipment_card : public contents_abstract {
 public:
  static constexpr int TUTORIAL_EQUIPMENT = 13;
  // The window the ten-card control opens: the confirmation of ten draws.
  static constexpr unsigned PICK_MULTI_OPENS =
      ::vesk::common_lib::popup::popup_enums::POPUP_EQUIPMENT_PICK_MULTI_CONFIRM;
  // The name of the pick shop's join the ten-draw button's tap runs.
  static constexpr const char* PICK_MULTI_JOIN = "equipment_pick_multi";

  contents_pick_equipment_card(::vesk::ui::gpu::list::list_item* in_owner,
                               std::shared_ptr<platform::texture_atlas> in_atlas, int32_t in_type,
                               int32_t in_equipment_type, int32_t in_card_type)
      : contents_abstract(in_type, in_equipment_type, in_owner, std::move(in_atlas)),
        equipment_card_type_(in_card_type) {}
  // The goods type is not used: the title, help and card count.
  bool set_info(int32_t in_goods_type) override;
  platform::display_object* btn_buy() const override;
  void onClickBuy() override;
  // The brief over the drawable items of the panel's type at the card's grade.
  std::optional<common_lib::popup::popup_call> help_call() const override;
  int32_t equipment_card_type() const { return equipment_card_type_; }
  // The ten-card control; null for the choice cards and without its picture.
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_pick_multi() const { return btn_pick_multi_; }
  // The single draw's caption; "" without the button.
  std::string btn_buy_text() const;
  // A tap on the ten-card control: the confirmation for this card type.
  void onClickPickMulti();
  void dispose() override;

 protected:
  void init() override;
  void init_btn_buy() override;
  void onClickHelp() override;
  bool has_enough_cost() override;
  bool do_pick() override;
  virtual std::string help_text() const;

  int32_t equipment_card_type_;

 private:
  // Ten cards of this type, asked for by the confirmation's "pick_multi".
  void on_pick_multi(int32_t in_card_type);

  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_buy_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_pick_multi_;
  platform::listener_handle pick_multi_listener_;
};

class contents_pick_equipment_card_choice : public contents_pick_equipment_card {
 public:
  // The window the button opens: the choice of the item drawn.
  static constexpr unsigned CHOICE_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_EQUIPMENT_CHOICE;
  // The name of the pick shop's join the button's tap runs.
  static constexpr const char* CHOICE_JOIN = "equipment_choice";
  using contents_pick_equipment_card::contents_pick_equipment_card;
  int32_t choice_equipment_index() const { return choice_equipment_index_; }
  // The equipment inventory's room (its full popup) and a card held.
  bool check_choice() override;
  void dispose() override;

 protected:
  void init() override;
  // Opens the equipment choice popup for the card type, through the window's join, which
  // checks first; the draw follows its answer.
  void onPick() override;
  bool do_pick() override;
  std::string help_text() const override;

 private:
  void on_choice(int32_t in_index);

  int32_t choice_equipment_index_ = -1;
  platform::listener_handle choice_listener_;
};

}  // namespace vesk::contents::shop::ui::pick_shop::equipment::list::contents
