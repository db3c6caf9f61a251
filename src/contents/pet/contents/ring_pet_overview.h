#pragma once
// The ring pet panel beside a pet's card (the full card and the brief card): built by the
// ring pet service on the first press of the card's ring pet button, then toggled by
// that button and refilled as the card pages. A pet without a ring pet of its own hides it.
#include <cstdint>
#include <memory>

namespace vesk::platform {
class display_object_container;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::pet::contents::ring_pet_overview {

// Hides a shown panel; otherwise builds it into the group at in_x on first use and shows
// it for the pet when the pet has a ring pet. False when the service builds no panel.
bool toggle(std::shared_ptr<platform::display_object_container>& io_panel, platform::display_object_container& in_group,
            const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_x, int32_t in_pet_index);
// Refills a shown panel for the pet; true when that hid it.
bool refill(platform::display_object_container* in_panel, int32_t in_pet_index);
// The group's right edge with a shown panel; in_width otherwise.
double group_width(const platform::display_object_container* in_panel, double in_width);

}  // namespace vesk::contents::pet::contents::ring_pet_overview
