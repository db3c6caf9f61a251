#pragma once
// Builds the pet unit of a build order. Owned by a pet list.
#include <memory>

#include "obj/pet/logic/data/pet_make_data.h"

namespace vesk::obj::pet::ui {

class pet;

class pet_factory {
 public:
  // None for a negative pet index.
  // TODO: the special pet kinds (42, 19, 20, 48, 45, 62) come with the special pets;
  // until then every pet is the plain pet unit.
  std::shared_ptr<pet> make(const logic::data::pet_make_data& in_data) const;
};

}  // namespace vesk::obj::pet::ui
