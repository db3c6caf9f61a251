#pragma once
// Builds the animal unit of a build order by animal index: the tap dragon for 0, a buff
// animal for 1, 3, 5, 6 and 7, an attacking animal otherwise.
#include <memory>

#include "obj/animal/logic/data/animal_make_data.h"

namespace vesk::obj::animal::ui {

class animal;

class animal_factory {
 public:
  // Null for a null order or a negative index.
  std::shared_ptr<animal> make(const logic::data::animal_make_data* in_data) const;
};

}  // namespace vesk::obj::animal::ui
