#pragma once
// The panel of the trade choice window (kind 134): the owned pets of at least five
// current stars that may fill one trade slot (the pet already chosen left out and, once
// one is chosen, only pets of its base-star range), sorted by base star, level,
// reinforcement, transcendence or cards, starting on transcendence; a tap opens the
// pet's trade card (kind 135). Owned by its popup.
#include <cstdint>
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "contents/pet/contents/pet_grid/choice_panel.h"

namespace vesk::contents::pet::pet_choice_for_trade::choice_for_trade {

class choice_for_trade : public contents::pet_grid::choice_panel {
 public:
  static constexpr int32_t STAR_MIN = 5;
  // The window a pet's tile opens: the pet's trade choice card.
  static constexpr unsigned TILE_OPENS = common_lib::popup::popup_enums::POPUP_PET_CARD_CHOICE_FOR_TRADE;

  static std::shared_ptr<choice_for_trade> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  using contents::pet_grid::choice_panel::refresh;
  // Stores the slot and the pet already chosen, titles the slot and rebuilds the grid;
  // always true.
  bool refresh(int32_t in_select_slot, int32_t in_selected_pet_index);
  int32_t select_slot() const { return select_slot_; }
  int32_t selected_pet_index() const { return selected_pet_index_; }

 protected:
  explicit choice_for_trade(std::shared_ptr<platform::texture_atlas> in_atlas);
  contents::pet_grid::make_data entries() const override;

 private:
  int32_t select_slot_ = -1;
  int32_t selected_pet_index_ = -1;
};

}  // namespace vesk::contents::pet::pet_choice_for_trade::choice_for_trade
