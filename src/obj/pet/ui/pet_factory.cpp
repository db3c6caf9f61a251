#include "obj/pet/ui/pet_factory.h"

#include "obj/pet/ui/pet.h"
#include "platform/display/display_object.h"

namespace vesk::obj::pet::ui {

std::shared_ptr<pet> pet_factory::make(const logic::data::pet_make_data& in_data) const {
  if (in_data.index() < 0) return nullptr;
  return platform::make_node<pet>(in_data);
}

}  // namespace vesk::obj::pet::ui
