#pragma once
// The all-pets page of the dungeon party popup: every pet of the pet table in the sort
// control's order (star, DPS, owned); a tap opens the card of an owned pet for this
// dungeon, or the brief card of one not owned.
#include <cstdint>
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "contents/pet/contents/pet_grid/grid_page.h"

namespace vesk::contents::pet::contents::manage_dungeon::pet_all {

class pet_all : public pet_grid::grid_page {
 public:
  static constexpr int TYPE = 1;
  // The windows a tap shows (through the holding window's joins): an owned pet's card, a brief card for a
  // pet not owned.
  static constexpr unsigned OWNED_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_PET_CARD;
  static constexpr unsigned NOT_OWNED_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_PET_CARD_BRIEF;
  static constexpr const char* OWNED_JOIN = "all_owned_pet";
  static constexpr const char* NOT_OWNED_JOIN = "all_not_owned_pet";
  static std::shared_ptr<pet_all> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  // The dungeon id (an int) is kept for the cards; the grid does not depend on it.
  bool set_info(const std::any& in_data) override;
  // The card's and the brief's arguments of the cell tapped last.
  std::any tapped_card_arg() const;
  std::any tapped_brief_arg() const;

 protected:
  explicit pet_all(std::shared_ptr<platform::texture_atlas> in_atlas);
  pet_grid::make_data entries() const override;

 private:
  int32_t dungeon_index_ = -1;
};

}  // namespace vesk::contents::pet::contents::manage_dungeon::pet_all
