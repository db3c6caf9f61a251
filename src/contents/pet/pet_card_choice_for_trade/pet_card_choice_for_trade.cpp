#include "contents/pet/pet_card_choice_for_trade/pet_card_choice_for_trade.h"

#include "contents/pet/contents/card_brief/card_brief.h"
#include "ui/popup/gpu/popup_kind_registry.h"

namespace vesk::contents::pet::pet_card_choice_for_trade {

pet_card_choice_for_trade::pet_card_choice_for_trade(int in_type, bool in_is_auto_remove)
    : card_choice_abstract(in_type, in_is_auto_remove, contents::card_brief::card_brief::TYPE_CHOICE_FOR_TRADE) {}

void pet_card_choice_for_trade::on_choose() {
  if (card_) card_->on_trade();
}

}  // namespace vesk::contents::pet::pet_card_choice_for_trade

// Its popup kind: the window's layer, own atlas and base options.
VESK_POPUP_WINDOW(POPUP_PET_CARD_CHOICE_FOR_TRADE, .atlas_file = "pet_pick", .atlas_folder = "contents/pet_pick/")
