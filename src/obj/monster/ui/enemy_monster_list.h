#pragma once
// The enemy side's monsters (team 2, ids from 1): waves, stage bosses and their
// summons; turns spawn reservations into units.
#include "obj/monster/ui/monster_list_abstract.h"

namespace vesk::obj::unit::data {
class unit_reserve_data;
}

namespace vesk::obj::monster::ui {

class enemy_monster_list : public monster_list_abstract {
 public:
  enemy_monster_list(std::shared_ptr<platform::display_object_container> in_layer_sky,
                     std::shared_ptr<platform::display_object_container> in_layer_ground);

  // False for a reservation without a monster_reserve_data or a unit that is not made.
  bool make_reserved_item(const ::vesk::obj::unit::data::unit_reserve_data& in_entry);
};

}  // namespace vesk::obj::monster::ui
