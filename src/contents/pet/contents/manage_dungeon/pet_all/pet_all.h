#pragma once
// The all-pets page of the dungeon party popup: every pet of the pet table in the sort
// control's order (star, DPS, owned); a tap opens the card of an owned pet for this
// dungeon, or the brief card of one not owned.
#include <cstdint>
#include <memory>

#include "contents/pet/contents/pet_grid/grid_page.h"

namespace vesk::contents::pet::contents::manage_dungeon::pet_all {

class pet_all : public pet_grid::grid_page {
 public:
  static constexpr int TYPE = 1;
  static std::shared_ptr<pet_all> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  // The dungeon id (an int) is kept for the cards; the grid does not depend on it.
  bool set_info(const std::any& in_data) override;

 protected:
  explicit pet_all(std::shared_ptr<platform::texture_atlas> in_atlas);
  pet_grid::make_data entries() const override;

 private:
  int32_t dungeon_index_ = -1;
};

}  // namespace vesk::contents::pet::contents::manage_dungeon::pet_all
