#pragma once
// The trade choice window (kind 134), opened with {select_slot, selected_pet_index}: the
// owned pets that may fill that trade slot; a tap opens the pet's trade card (kind 135).
// An argument without both fields keeps what was stored.
#include <any>
#include <cstdint>

#include "contents/pet/pet_choice/choice_popup_abstract.h"

namespace vesk::contents::pet::pet_choice_for_trade {

namespace choice_for_trade {
class choice_for_trade;
}

class pet_choice_for_trade : public pet_choice::choice_popup_abstract {
 public:
  pet_choice_for_trade(int in_type, bool in_is_auto_remove) : choice_popup_abstract(in_type, in_is_auto_remove) {}

  bool show(const std::any& in_arg = {}) override;
  bool refresh() override;
  int32_t select_slot() const { return select_slot_; }
  int32_t selected_pet_index() const { return selected_pet_index_; }
  std::shared_ptr<choice_for_trade::choice_for_trade> panel() const;

 protected:
  std::shared_ptr<contents::pet_grid::choice_panel> make_panel() override;
  unsigned tile_opens() const override;

 private:
  int32_t select_slot_ = -1;
  int32_t selected_pet_index_ = -1;
};

}  // namespace vesk::contents::pet::pet_choice_for_trade
