/*
 * Connects the pet choice window to its panel: show() takes the pick type from the argument, and
 * refresh() passes the stored type to the panel and the pet manager.
 */
#include "contents/pet/pet_choice/pet_choice.h"

#include "contents/pet/pet_choice/choice/choice.h"
#include "obj/pet/logic/pet_manager.h"
#include "ui/popup/gpu/popup_kind_registry.h"

namespace vesk::contents::pet::pet_choice {

std::shared_ptr<contents::pet_grid::choice_panel> pet_choice::make_panel() { return choice::choice::create(atlas_); }

unsigned pet_choice::tile_opens() const { return choice::choice::TILE_OPENS; }

// The plain static cast holds because make_panel() creates exactly this type. It gives null before
// the panel is built.
std::shared_ptr<choice::choice> pet_choice::panel() const { return std::static_pointer_cast<choice::choice>(panel_); }

bool pet_choice::show(const std::any& in_arg) {
  // The type is stored before the base shows the window. An argument that is not an int leaves the
  // earlier type in place.
  if (const auto* type = std::any_cast<int>(&in_arg)) pick_type_ = *type;
  if (!popup::show(in_arg)) return false;
  return refresh();
}

bool pet_choice::refresh() {
  if (!panel_) return false;
  (void)panel()->refresh(pick_type_);
  ::vesk::obj::pet::logic::pet_manager::getInstance().set_temp_pick_type(pick_type_);
  return true;
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_PET_CHOICE, .make = make_window<pet_choice>, .atlas_file = "pet_choice",
                  .atlas_folder = "contents/pet_choice/")

}  // namespace vesk::contents::pet::pet_choice
