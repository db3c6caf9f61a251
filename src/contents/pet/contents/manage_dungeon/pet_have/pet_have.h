#pragma once
// The owned-pets page of the dungeon party popup: every owned pet, in the sort control's
// order (star, DPS, level, reinforcement, transcendence, cards), those in the dungeon's
// party marked as such in place of their level; a tap opens the pet's card for this
// dungeon, from which the pet joins or leaves the party. With no pet owned, the pet guide
// shows over the empty grid.
#include <cstdint>
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "contents/pet/contents/pet_grid/grid_page.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::contents::pet::contents::manage_dungeon::pet_have {

class pet_have : public pet_grid::grid_page {
 public:
  static constexpr int TYPE = 0;
  // The window a tap on a pet shows: its card (pet_manager::show_card).
  static constexpr unsigned OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_PET_CARD;
  static constexpr const char* JOIN = "owned_pet";
  static std::shared_ptr<pet_have> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  // The dungeon id (an int); false without one.
  bool set_info(const std::any& in_data) override;
  int32_t dungeon_index() const { return dungeon_index_; }
  bool is_guide_shown() const;
  // The card's argument of the cell tapped last.
  std::any tapped_card_arg() const;
  void dispose() override;

 protected:
  explicit pet_have(std::shared_ptr<platform::texture_atlas> in_atlas);
  void init() override;
  pet_grid::make_data entries() const override;
  void after_make() override;

 private:
  std::shared_ptr<platform::display_object_container> guide_;
  std::shared_ptr<platform::text_field> txt_guide_title_;
  std::shared_ptr<platform::text_field> txt_guide_desc_;
  int32_t dungeon_index_ = -1;
};

}  // namespace vesk::contents::pet::contents::manage_dungeon::pet_have
