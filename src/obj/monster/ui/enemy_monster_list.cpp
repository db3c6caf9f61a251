/*
 * Turns a spawn reservation into an enemy monster: the general entry gives index and level, and
 * the monster part inside its std::any gives the rest.
 */
#include "obj/monster/ui/enemy_monster_list.h"

#include "obj/monster/ui/monster.h"
#include "obj/unit/data/monster_reserve_data.h"
#include "obj/unit/data/unit_reserve_data.h"

namespace vesk::obj::monster::ui {

enemy_monster_list::enemy_monster_list(std::shared_ptr<platform::display_object_container> in_layer_sky,
                                       std::shared_ptr<platform::display_object_container> in_layer_ground)
    : monster_list_abstract(std::move(in_layer_sky), std::move(in_layer_ground), 2, 0, "enemy_monster_list") {}

bool enemy_monster_list::make_reserved_item(const ::vesk::obj::unit::data::unit_reserve_data& in_entry) {
  const auto* reserve = std::any_cast<::vesk::obj::unit::data::monster_reserve_data>(&in_entry.additional_info());
  if (!reserve) return false;
  // A make type of -1 means none was set and becomes 0.
  const int make_type = reserve->make_type() == -1 ? 0 : reserve->make_type();
  // The reservation travels along as additional info, from which the monster's constructor reads
  // its reserved hp.
  auto made = make_item(in_entry.index(), in_entry.lv(), reserve->ingame_type(), -1000, -1000, false, -1, make_type,
                        reserve->maker_id(), nullptr, false, *reserve, 0);
  if (!made) return false;
  add_not_add_child_unit(made);
  return true;
}

}  // namespace vesk::obj::monster::ui
