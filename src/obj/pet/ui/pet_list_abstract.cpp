/*
 * Ties the factory's life to the list's: present from construction, renewed by init, gone after
 * clear. Between clear and the next init, factory() returns null.
 */
#include "obj/pet/ui/pet_list_abstract.h"

#include "obj/pet/ui/pet_factory.h"

namespace vesk::obj::pet::ui {

pet_list_abstract::pet_list_abstract(std::shared_ptr<platform::display_object_container> in_layer_sky,
                                     std::shared_ptr<platform::display_object_container> in_layer_ground, int in_team,
                                     int in_default_id)
    : unit_list(std::move(in_layer_sky), std::move(in_layer_ground), in_team, in_default_id),
      factory_(std::make_unique<pet_factory>()) {}

pet_list_abstract::~pet_list_abstract() = default;

void pet_list_abstract::init() {
  unit_list::init();
  // Replaces whatever set_factory put in before, so a custom factory has to be set after init.
  factory_ = std::make_unique<pet_factory>();
}

void pet_list_abstract::set_factory(std::unique_ptr<pet_factory> in_factory) { factory_ = std::move(in_factory); }

void pet_list_abstract::clear() {
  factory_.reset();
  unit_list::clear();
}

}  // namespace vesk::obj::pet::ui
