#pragma once
// The panel of the pet choice window (kind 66): the pick-enabled pets a choice ticket of
// one pick type may give (its star range, the owned ones left out for the tickets of pets
// not yet owned), sorted by star, DPS or owned; a tap opens the pet's choice card
// (kind 67). When a not-owned ticket has nothing left to offer it asks whether to take a
// random pet instead. Owned by its popup.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "common_lib/popup/popup_enums.h"
#include "contents/pet/contents/pet_grid/choice_panel.h"

namespace vesk::contents::pet::pet_choice::choice {

class choice : public contents::pet_grid::choice_panel {
 public:
  // The window a pet's tile opens: the pet's choice card.
  static constexpr unsigned TILE_OPENS = common_lib::popup::popup_enums::POPUP_PET_CARD_CHOICE;
  static std::shared_ptr<choice> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  using contents::pet_grid::choice_panel::refresh;
  // Stores the pick type and rebuilds the grid; always true.
  bool refresh(int32_t in_pick_type);
  int32_t pick_type() const { return pick_type_; }
  // The inclusive base-star range a pick type offers and whether it leaves owned pets
  // out; nothing for a type that offers nothing.
  static std::optional<std::pair<int32_t, int32_t>> star_range(int32_t in_pick_type);
  static bool is_not_have_type(int32_t in_pick_type);
  // The random fallback of an emptied not-owned ticket: raises "pet_choice" with a
  // random pet of the ticket's roll and closes the window; false when none is drawn.
  static bool choose_random(int32_t in_pick_type);

 protected:
  explicit choice(std::shared_ptr<platform::texture_atlas> in_atlas);
  contents::pet_grid::make_data entries() const override;
  void after_make() override;

 private:
  int32_t pick_type_ = -1;
};

}  // namespace vesk::contents::pet::pet_choice::choice
