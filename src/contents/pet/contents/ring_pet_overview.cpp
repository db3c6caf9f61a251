/*
 * Opens, refills and measures a ring pet panel whose pointer the caller keeps. toggle creates it
 * once and afterwards only fills and hides it, refill follows a change of pet, and group_width
 * gives the caller the edge to lay out by.
 */
#include "contents/pet/contents/ring_pet_overview.h"

#include "contents/equipment/api/ring_pet_screens.h"
#include "platform/display/display_object_container.h"

namespace vesk::contents::pet::contents::ring_pet_overview {

bool toggle(std::shared_ptr<platform::display_object_container>& io_panel, platform::display_object_container& in_group,
            const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_x, int32_t in_pet_index) {
  if (io_panel && io_panel->visible()) {
    io_panel->set_visible(false);
    return true;
  }
  auto& ring_pets = ::vesk::contents::equipment::api::ring_pet_panels();
  if (!io_panel) {
    if (!(io_panel = ring_pets.make_detail_not_have(in_atlas))) return false;
    io_panel->set_position(static_cast<float>(in_x), 0);
    in_group.add_child(io_panel);
  }
  // The panel shows only if it could be filled for this pet. Otherwise it stays built but hidden,
  // and the call still returns true.
  io_panel->set_visible(ring_pets.set_detail_not_have_info(*io_panel, in_pet_index));
  return true;
}

bool refill(platform::display_object_container* in_panel, int32_t in_pet_index) {
  // The visibility test comes first, so a hidden panel is not refilled here; toggle fills it when
  // it is next opened.
  if (!in_panel || !in_panel->visible() ||
      ::vesk::contents::equipment::api::ring_pet_panels().set_detail_not_have_info(*in_panel, in_pet_index))
    return false;
  in_panel->set_visible(false);
  return true;
}

double group_width(const platform::display_object_container* in_panel, double in_width) {
  return in_panel && in_panel->visible() ? in_panel->x() + in_panel->width() : in_width;
}

}  // namespace vesk::contents::pet::contents::ring_pet_overview
