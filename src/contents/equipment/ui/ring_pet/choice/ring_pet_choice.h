#pragma once
// The ring pet choice popup (kind 116): every unique ring pet a choice card (types 0 to
// 5) can give, as a grid; a tap opens the ring pet choice card (kind 117) over it. The
// equipment choice window with ring pet texts and grid: shown with the bare card type (a
// show without one keeps the stored type), which it writes into the ring pet facade's
// temp_pick_card_type on every show once the grid is built, even when the grid is empty.
// Changes no saved state.
#include <memory>

#include "contents/equipment/ui/equipment_choice/equipment_choice.h"

namespace vesk::contents::equipment::ui::ring_pet::choice {

class ring_pet_choice : public equipment_choice::equipment_choice {
 public:
  using equipment_choice::equipment_choice;

 protected:
  const char* title_key() const override { return "RING_PET_CHOICE"; }
  const char* desc_key() const override { return "RING_PET_CHOICE_DESC"; }
  std::shared_ptr<::vesk::ui::gpu::list::list> make_grid(
      std::shared_ptr<platform::display_object_container> in_viewport) override;
  void on_built(bool in_is_listed) override;
  unsigned cell_opens() const override;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::choice
