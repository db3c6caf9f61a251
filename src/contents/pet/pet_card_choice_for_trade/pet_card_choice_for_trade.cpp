#include "contents/pet/pet_card_choice_for_trade/pet_card_choice_for_trade.h"

#include "contents/pet/contents/card_brief/card_brief.h"

namespace vesk::contents::pet::pet_card_choice_for_trade {

pet_card_choice_for_trade::pet_card_choice_for_trade(int in_type, bool in_is_auto_remove)
    : card_choice_abstract(in_type, in_is_auto_remove, contents::card_brief::card_brief::TYPE_CHOICE_FOR_TRADE) {}

void pet_card_choice_for_trade::on_choose() {
  if (card_) card_->on_trade();
}

}  // namespace vesk::contents::pet::pet_card_choice_for_trade
