#pragma once
// Builds the monster unit of a build order, by monster index.
#include <memory>

#include "obj/monster/logic/data/monster_make_data.h"

namespace vesk::obj::monster::ui {

class monster;

class monster_factory {
 public:
  // TODO: the special kinds (expedition monsters, Miguel, the Martins, black slime,
  // knife bear, dwarves, Asmo, slime king, Droobies, Droy) get their own classes here;
  // until they exist every index builds the ordinary monster.
  std::shared_ptr<monster> make(const logic::data::monster_make_data* in_data) const;
};

}  // namespace vesk::obj::monster::ui
