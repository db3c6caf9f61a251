#pragma once
// The pet choice window (kind 66), opened with a choice ticket's pick type: the pets the
// ticket may give; a tap opens the pet's choice card (kind 67). Each showing builds the
// list for the stored pick type and makes it the pet manager's temp_pick_type, which
// tells the pick shop's entries whose ticket a "pet_choice" spends.
#include <any>
#include <cstdint>

#include "contents/pet/pet_choice/choice_popup_abstract.h"

namespace vesk::contents::pet::pet_choice {

namespace choice {
class choice;
}

class pet_choice : public choice_popup_abstract {
 public:
  pet_choice(int in_type, bool in_is_auto_remove) : choice_popup_abstract(in_type, in_is_auto_remove) {}

  bool show(const std::any& in_arg = {}) override;
  bool refresh() override;
  int32_t pick_type() const { return pick_type_; }
  std::shared_ptr<choice::choice> panel() const;

 protected:
  std::shared_ptr<contents::pet_grid::choice_panel> make_panel() override;
  unsigned tile_opens() const override;

 private:
  int32_t pick_type_ = -1;
};

}  // namespace vesk::contents::pet::pet_choice
