#pragma once
// A row of the bench's monster list: one monster record; its select sends type 2 with
// the monster's table index.
#include "obj/monster/logic/data/monster_data.h"
#include "stages/test/controller/controller_abstract.h"
#include "stages/test/controller/select_item.h"

namespace vesk::stages::test::controller::monster_select {

class item : public select_item<obj::monster::logic::data::monster_data, controller_abstract::TYPE_MONSTER> {
 public:
  using select_item::select_item;
};

}  // namespace vesk::stages::test::controller::monster_select
