#pragma once
// Builds the pet unit of a build order: the special kinds by pet index, the plain
// pet for every other index from 0; nothing for a negative index.
#include <memory>

#include "obj/pet/logic/data/pet_make_data.h"

namespace vesk::obj::pet::ui {

class pet;

class pet_factory {
 public:
  virtual ~pet_factory() = default;
  virtual std::shared_ptr<pet> make(const logic::data::pet_make_data* in_data) const;
};

}  // namespace vesk::obj::pet::ui
