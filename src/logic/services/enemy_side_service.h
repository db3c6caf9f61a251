#pragma once
// The units of the enemy side that the side itself cannot make: its lists of each unit
// type, the reserved entries they build, the PvP heroine and the big bosses with their
// parts. Provided by the monster, pet, field-object and big-boss packages (each kind's
// share joined to obj/team/enemy_side_parts); the null stand-in makes nothing, and the side then keeps a plain list.
#include <memory>
#include <vector>

#include "logic/services/service_slot.h"

namespace vesk::platform {
class display_object_container;
}
namespace vesk::obj::unit {
class unit;
class unit_list;
namespace data {
class unit_reserve_data;
}
}  // namespace vesk::obj::unit

namespace vesk::logic::services {

class enemy_side_service {
 public:
  virtual ~enemy_side_service() = default;

  // The list of a unit type (1 enemy_pet_list, 2 enemy_monster_list, 3 game_obj_list);
  // null for a type without its own list. in_first_id is the first unit id the side
  // gives that type's units (the kinds' own lists number their units themselves).
  virtual std::shared_ptr<obj::unit::unit_list> make_unit_list(
      int in_unit_type, std::shared_ptr<platform::display_object_container> in_layer_sky,
      std::shared_ptr<platform::display_object_container> in_layer_ground, int in_team, int in_first_id) = 0;
  // The list's make_reserved_item for the entry; false when it made nothing.
  virtual bool make_reserved_item(obj::unit::unit_list& in_list,
                                  const obj::unit::data::unit_reserve_data& in_entry) = 0;
  // The opponent's heroine of a PvP reserve entry, at the entry's level and
  // reinforcement level, on the team given.
  virtual std::shared_ptr<obj::unit::unit> make_hero(const obj::unit::data::unit_reserve_data& in_entry,
                                                     int in_team) = 0;
  // A big boss (monster_big kinds 0 to 3) from an entry carrying its layers.
  virtual std::shared_ptr<obj::unit::unit> make_monster_big(const obj::unit::data::unit_reserve_data& in_entry) = 0;
  // The big boss's parts, its disposal mark and the adding of its reserved parts.
  virtual std::vector<std::shared_ptr<obj::unit::unit>> monster_big_items(const obj::unit::unit& in_monster_big) = 0;
  virtual bool monster_big_need_dispose(const obj::unit::unit& in_monster_big) = 0;
  virtual bool monster_big_add_child(obj::unit::unit& in_monster_big) = 0;
  // The field moved under the big boss: only the kinds that walk (the Bolteron giant)
  // move with it; false for the others.
  virtual bool monster_big_add_pos_x(obj::unit::unit& in_monster_big, double in_dx) = 0;
  // Moves the big boss with its parts (a unit of another kind alone); false when
  // nothing moved.
  virtual bool monster_big_move(obj::unit::unit& in_monster_big, double in_dx) = 0;
  // The big boss a part belongs to; null for a unit that is no part or whose boss is gone.
  virtual std::shared_ptr<obj::unit::unit> monster_big_owner(const obj::unit::unit& in_part) = 0;
  // A pet the maker summons onto the enemy side's pet list at (x, y), at the maker's
  // levels and the pet record's star; false when none was made.
  virtual bool make_pet_using_summon(const obj::unit::unit& in_maker, int in_pet_index, double in_x, double in_y,
                                     int in_make_type) = 0;
  // pet_manager.refresh_global_buff_item: the side buffs a pet of the side gives, put
  // in the side's pet part of the dungeon's global buffs; false when it gave none.
  virtual bool refresh_pet_global_buff(int in_pet_index, int in_team, int in_star, int in_dungeon_index, int in_lv,
                                       int in_reinforcement_lv) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_enemy_side_service : public enemy_side_service {
 public:
  std::shared_ptr<obj::unit::unit_list> make_unit_list(int, std::shared_ptr<platform::display_object_container>,
                                                       std::shared_ptr<platform::display_object_container>, int,
                                                       int) override {
    return nullptr;
  }
  bool make_reserved_item(obj::unit::unit_list&, const obj::unit::data::unit_reserve_data&) override { return false; }
  std::shared_ptr<obj::unit::unit> make_hero(const obj::unit::data::unit_reserve_data&, int) override {
    return nullptr;
  }
  std::shared_ptr<obj::unit::unit> make_monster_big(const obj::unit::data::unit_reserve_data&) override {
    return nullptr;
  }
  std::vector<std::shared_ptr<obj::unit::unit>> monster_big_items(const obj::unit::unit&) override { return {}; }
  bool monster_big_need_dispose(const obj::unit::unit&) override { return false; }
  bool monster_big_add_child(obj::unit::unit&) override { return false; }
  bool monster_big_add_pos_x(obj::unit::unit&, double) override { return false; }
  bool monster_big_move(obj::unit::unit&, double) override { return false; }
  std::shared_ptr<obj::unit::unit> monster_big_owner(const obj::unit::unit&) override { return nullptr; }
  bool make_pet_using_summon(const obj::unit::unit&, int, double, double, int) override { return false; }
  bool refresh_pet_global_buff(int, int, int, int, int, int) override { return false; }
};

VESK_SERVICE_SLOT(enemy_side_service, enemy_side, "obj/team/team_installer.h")

}  // namespace vesk::logic::services
