#pragma once
// The pet choice card (kind 67), opened from the choice window with a pet index: the
// brief card in choice mode, whose choose button asks for confirmation and then, once,
// raises "pet_choice" with the pet and closes the choice window and the card. Dismissing
// the question changes nothing.
#include "contents/pet/pet_card_choice/card_choice_abstract.h"

namespace vesk::contents::pet::pet_card_choice {

class pet_card_choice : public card_choice_abstract {
 public:
  pet_card_choice(int in_type, bool in_is_auto_remove);
  void on_choose() override;
};

}  // namespace vesk::contents::pet::pet_card_choice
