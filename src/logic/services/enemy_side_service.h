#pragma once
// The units of the enemy side that the side itself cannot make: its lists of each unit
// type, the reserved entries they build, the PvP heroine and the big bosses with their
// parts. Provided by the monster, pet, field-object and big-boss packages (installed by
// the shell); the base makes nothing, and the side then keeps a plain list.
#include <memory>
#include <vector>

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
      std::shared_ptr<platform::display_object_container> in_layer_ground, int in_team, int in_first_id) {
    (void)in_unit_type, (void)in_layer_sky, (void)in_layer_ground, (void)in_team, (void)in_first_id;
    return nullptr;
  }
  // The list's make_reserved_item for the entry; false when it made nothing.
  virtual bool make_reserved_item(obj::unit::unit_list& in_list, const obj::unit::data::unit_reserve_data& in_entry) {
    (void)in_list, (void)in_entry;
    return false;
  }
  // The heroine of a PvP reserve entry on the side.
  // TODO: the opponent's heroine of the PvP dungeon; none is made yet.
  virtual std::shared_ptr<obj::unit::unit> make_hero(const obj::unit::data::unit_reserve_data& in_entry, int in_team) {
    (void)in_entry, (void)in_team;
    return nullptr;
  }
  // A big boss (monster_big kinds 0 to 3) from an entry carrying its layers.
  virtual std::shared_ptr<obj::unit::unit> make_monster_big(const obj::unit::data::unit_reserve_data& in_entry) {
    (void)in_entry;
    return nullptr;
  }
  // The big boss's parts, its disposal mark and the adding of its reserved parts.
  virtual std::vector<std::shared_ptr<obj::unit::unit>> monster_big_items(const obj::unit::unit& in_monster_big) {
    (void)in_monster_big;
    return {};
  }
  virtual bool monster_big_need_dispose(const obj::unit::unit& in_monster_big) {
    (void)in_monster_big;
    return false;
  }
  virtual bool monster_big_add_child(obj::unit::unit& in_monster_big) {
    (void)in_monster_big;
    return false;
  }
};

}  // namespace vesk::logic::services
