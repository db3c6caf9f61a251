#pragma once
// A row of the bench's pet list: one pet record; its select sends type 1 with the pet's
// table index.
#include "obj/pet/logic/data/pet_data.h"
#include "stages/test/controller/controller_abstract.h"
#include "stages/test/controller/select_item.h"

namespace vesk::stages::test::controller::character_select {

class item : public select_item<obj::pet::logic::data::pet_data, controller_abstract::TYPE_PET> {
 public:
  using select_item::select_item;
};

}  // namespace vesk::stages::test::controller::character_select
