#pragma once
// The pet decks' save group (key "pet_deck", data name "pet_deck_data"): {"i": owned
// decks by index}. An absent or null "i" keeps the decks; an opponent's document fills
// the opponent's store from its "i".
#include "common_lib/save_data/save_group.h"

namespace vesk::contents::pet_deck::logic::info {
class pet_deck_info_manager;
}

namespace vesk::contents::pet_deck::logic::data {

using save_data =
    common_lib::save_data::save_group<info::pet_deck_info_manager, "pet_deck_data",
                                      common_lib::save_data::save_rules{
                                          .opponent = common_lib::save_data::opponent_copy::needs_member}>;

}  // namespace vesk::contents::pet_deck::logic::data
