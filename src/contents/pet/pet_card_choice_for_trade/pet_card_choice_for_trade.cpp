/*
 * Binds the shared choice card to its trade mode and registers its popup kind; the tap on choose
 * is passed straight on to the brief card.
 */
#include "contents/pet/pet_card_choice_for_trade/pet_card_choice_for_trade.h"

#include "contents/pet/contents/card_brief/card_brief.h"
#include "ui/popup/gpu/popup_kind_registry.h"

namespace vesk::contents::pet::pet_card_choice_for_trade {

pet_card_choice_for_trade::pet_card_choice_for_trade(int in_type, bool in_is_auto_remove)
    : card_choice_abstract(in_type, in_is_auto_remove, contents::card_brief::card_brief::TYPE_CHOICE_FOR_TRADE) {}

// Asks nothing itself: the tap becomes the card's on_trade(). Without a card, before it is built
// or after it is dropped, the tap does nothing.
void pet_card_choice_for_trade::on_choose() {
  if (card_) card_->on_trade();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_PET_CARD_CHOICE_FOR_TRADE, .make = make_window<pet_card_choice_for_trade>,
                  .atlas_file = "pet_pick", .atlas_folder = "contents/pet_pick/")

}  // namespace vesk::contents::pet::pet_card_choice_for_trade
