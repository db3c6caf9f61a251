#pragma once
// Builds part 4 (pet deck) of the global buff store from the owned decks: the player's
// side for every dungeon of the store, the PvP opponent's side for dungeon 34 only.
// Held by pet_deck_manager; stateless.
namespace vesk::contents::pet_deck::logic::util {

class util_buff {
 public:
  // Clears and refills the player's part; false without a dungeon list or an owned deck
  // (the part then stays empty). The units' stats are rebuilt now with need dispatch,
  // else marked for rebuilding at their next use, in every case.
  bool refresh_global_buff(bool in_need_dispatch) const;
  // Clears and refills the opponent's part under dungeon 34; false without its decks.
  bool refresh_global_buff_enemy() const;
};

}  // namespace vesk::contents::pet_deck::logic::util
