#pragma once
// The units of the player's side that the side itself cannot make, in the shape of
// enemy_side_service: its lists of each unit type and its heroine. Provided by the
// heroine, pet, monster, field-object and animal packages (each kind's share joined to
// obj/team/my_side_parts); the null stand-in makes nothing, and the side then fights
// without those units.
#include <memory>

#include "logic/services/service_slot.h"

namespace vesk::platform {
class display_object_container;
}
namespace vesk::obj::unit {
class unit;
class unit_list;
}  // namespace vesk::obj::unit

namespace vesk::logic::services {

class my_side_service {
 public:
  virtual ~my_side_service() = default;

  // The list of a unit type (1 my_pet_list, 2 my_monster_list, 3 game_obj_list,
  // 7 my_animal_list); null for a type without its own list.
  virtual std::shared_ptr<obj::unit::unit_list> make_unit_list(
      int in_unit_type, std::shared_ptr<platform::display_object_container> in_layer_sky,
      std::shared_ptr<platform::display_object_container> in_layer_ground, int in_team) = 0;
  // The player's heroine at the level and reinforcement level of her record; null
  // without a record.
  virtual std::shared_ptr<obj::unit::unit> make_hero(int in_team) = 0;
  // The animal list shows the animals the player placed now; false when nothing changed.
  virtual bool refresh_animal_list(obj::unit::unit_list& in_list) = 0;
  // The pet list revives Momo (where she lies, or remade at level 1); false when it did not.
  virtual bool revival_momo(obj::unit::unit_list& in_pet_list) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_my_side_service : public my_side_service {
 public:
  std::shared_ptr<obj::unit::unit_list> make_unit_list(int, std::shared_ptr<platform::display_object_container>,
                                                       std::shared_ptr<platform::display_object_container>,
                                                       int) override {
    return nullptr;
  }
  std::shared_ptr<obj::unit::unit> make_hero(int) override { return nullptr; }
  bool refresh_animal_list(obj::unit::unit_list&) override { return false; }
  bool revival_momo(obj::unit::unit_list&) override { return false; }
};

VESK_SERVICE_SLOT(my_side_service, my_side, "obj/team/team_installer.h")

}  // namespace vesk::logic::services
