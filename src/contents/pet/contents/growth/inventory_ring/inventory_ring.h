#pragma once
// The ring-pet page of the pet growth panel (tab 5): the ring pets held, with
// ring_pet_capacity, the room purchase and the bulk sale and bulk disassembly buttons
// (popups 93 and 92), as the ring page lists the rings. Owned by the growth panel.
#include <memory>

#include "contents/pet/contents/growth/inventory/inventory.h"

namespace vesk::contents::pet::contents::growth::inventory_ring {

class inventory_ring : public inventory::inventory {
 public:
  static constexpr int TYPE = 5;

  static std::shared_ptr<inventory_ring> create(std::shared_ptr<platform::texture_atlas> in_atlas);

 protected:
  using inventory::inventory;
  std::shared_ptr<equipment::api::inventory_panel> make_panel() override;
};

}  // namespace vesk::contents::pet::contents::growth::inventory_ring
