/*
 * Gives a unit list its animal factory and ties the factory to the list's init and clear.
 */
#include "obj/animal/ui/animal_list_abstract.h"

#include "obj/animal/ui/animal_factory.h"

namespace vesk::obj::animal::ui {

animal_list_abstract::animal_list_abstract(std::shared_ptr<platform::display_object_container> in_layer_sky,
                                           std::shared_ptr<platform::display_object_container> in_layer_ground,
                                           int in_team, int in_default_id)
    : unit_list(std::move(in_layer_sky), std::move(in_layer_ground), in_team, in_default_id),
      factory_(std::make_unique<animal_factory>()) {}

animal_list_abstract::~animal_list_abstract() = default;

void animal_list_abstract::init() {
  unit_list::init();
  // Made anew because clear drops the factory, so a list that is initialised again can build
  // animals.
  factory_ = std::make_unique<animal_factory>();
}

void animal_list_abstract::clear() {
  // From here until the next init, my_animal_list::make_item finds no factory and returns null.
  factory_.reset();
  unit_list::clear();
}

}  // namespace vesk::obj::animal::ui
