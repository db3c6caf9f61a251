#pragma once
// The trade choice card (kind 135), opened from the trade choice window with a pet
// index: the brief card in trade mode, whose choose button, without a question and only
// once, raises "pet_choice_for_trade" with the pet and closes the trade choice window and
// the card.
#include "contents/pet/pet_card_choice/card_choice_abstract.h"

namespace vesk::contents::pet::pet_card_choice_for_trade {

class pet_card_choice_for_trade : public pet_card_choice::card_choice_abstract {
 public:
  pet_card_choice_for_trade(int in_type, bool in_is_auto_remove);
  void on_choose() override;
};

}  // namespace vesk::contents::pet::pet_card_choice_for_trade
