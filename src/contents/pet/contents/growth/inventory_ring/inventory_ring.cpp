/*
 * Reuses the inventory page for ring pets: create builds it under its own TYPE, and the make_panel
 * override gives the inherited init another panel, while showing, refreshing and disposing stay
 * the base's.
 */
#include "contents/pet/contents/growth/inventory_ring/inventory_ring.h"

#include "contents/equipment/api/inventory_panel.h"
#include "contents/equipment/api/ring_pet_screens.h"

namespace vesk::contents::pet::contents::growth::inventory_ring {

std::shared_ptr<inventory_ring> inventory_ring::create(std::shared_ptr<platform::texture_atlas> in_atlas) {
  auto made = platform::make_node<inventory_ring>(TYPE, std::move(in_atlas));
  made->construct();
  return made;
}

std::shared_ptr<equipment::api::inventory_panel> inventory_ring::make_panel() {
  return equipment::api::ring_pet_panels().make_inventory(atlas_);
}

}  // namespace vesk::contents::pet::contents::growth::inventory_ring
