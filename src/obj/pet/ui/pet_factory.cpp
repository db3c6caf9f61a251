/*
 * Maps a build order's index to the class that carries that pet's special rules, with the plain
 * pet as the fallback. The constructors take the order by value, so the made pet keeps its own
 * copy and doesn't depend on the caller's pointer.
 */
#include "obj/pet/ui/pet_factory.h"

#include "obj/pet/ui/pet.h"
#include "obj/pet/ui/type/pet_devi.h"
#include "obj/pet/ui/type/pet_irene.h"
#include "obj/pet/ui/type/pet_kiana.h"
#include "obj/pet/ui/type/pet_momo.h"
#include "obj/pet/ui/type/pet_mumu.h"
#include "obj/pet/ui/type/pet_raccoon.h"
#include "platform/display/display_object.h"

namespace vesk::obj::pet::ui {

std::shared_ptr<pet> pet_factory::make(const logic::data::pet_make_data* in_data) const {
  // A null order gives null too, so callers must check the result before using it.
  if (!in_data || in_data->index() < 0) return nullptr;
  switch (in_data->index()) {
    case 42:
      return platform::make_node<type::pet_irene>(*in_data);
    case 19:
      return platform::make_node<type::pet_momo>(*in_data);
    case 20:
      return platform::make_node<type::pet_mumu>(*in_data);
    case 48:
      return platform::make_node<type::pet_devi>(*in_data);
    case 45:
      return platform::make_node<type::pet_raccoon>(*in_data);
    case 62:
      return platform::make_node<type::pet_kiana>(*in_data);
    default:
      return platform::make_node<pet>(*in_data);
  }
}

}  // namespace vesk::obj::pet::ui
