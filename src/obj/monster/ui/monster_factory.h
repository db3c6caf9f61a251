#pragma once
// Builds the monster unit of a build order: the special kind of its monster index, or
// the ordinary monster.
#include <memory>

#include "obj/monster/logic/data/monster_make_data.h"

namespace vesk::obj::monster::ui {

class monster;

class monster_factory {
 public:
  // Null for a null order.
  std::shared_ptr<monster> make(const logic::data::monster_make_data* in_data) const;
};

}  // namespace vesk::obj::monster::ui
