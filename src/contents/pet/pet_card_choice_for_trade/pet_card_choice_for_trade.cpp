#include "contents/pet/pet_card_choice_for_trade/pet_card_choice_for_trade.h"

#include "common_lib/popup/popup_enums.h"
#include "logic/game/game_enum.h"

namespace vesk::contents::pet::pet_card_choice_for_trade {

pet_card_choice_for_trade::pet_card_choice_for_trade(int in_type, bool in_is_auto_remove)
    : card_choice_abstract(in_type, in_is_auto_remove, "PET_RESET_SELECT") {}

void pet_card_choice_for_trade::on_choose() {
  (void)choose(::vesk::logic::game::game_enum::EVENT_PET_CHOICE_FOR_TRADE,
               common_lib::popup::popup_enums::POPUP_PET_CHOICE_FOR_TRADE);
}

}  // namespace vesk::contents::pet::pet_card_choice_for_trade
