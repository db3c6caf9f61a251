#pragma once
// The player's side's service made of the unit kinds' shares, in the shape of
// enemy_side_parts: each kind joins what it makes for the side (its list, the heroine, the
// animal refresh, Momo's revival) from its own wiring step (registry::join<my_side_parts>(kind,
// share), a share deriving from null_my_side_service), and the service asks the shares in
// the order of their kinds' names, taking the first that answers. The shares are wiring and
// stay for the process; the two sides' package installs the service (team_installer).
#include <memory>
#include <string>

#include "logic/services/my_side_service.h"
#include "logic/services/service_slot.h"

namespace vesk::obj::team {

class my_side_parts final : public ::vesk::logic::services::my_side_service {
 public:
  std::shared_ptr<unit::unit_list> make_unit_list(int in_unit_type,
                                                  std::shared_ptr<platform::display_object_container> in_layer_sky,
                                                  std::shared_ptr<platform::display_object_container> in_layer_ground,
                                                  int in_team) override;
  std::shared_ptr<unit::unit> make_hero(int in_team) override;
  bool refresh_animal_list(unit::unit_list& in_list) override;
  bool revival_momo(unit::unit_list& in_pet_list) override;
};

}  // namespace vesk::obj::team

// One share per unit kind, by its package's name.
VESK_KEYED_WIRING_SLOT(vesk::obj::team::my_side_parts, vesk::logic::services::my_side_service,
                       vesk::logic::services::null_my_side_service, std::string, my_side_parts,
                       "obj/hero/hero_installer.cpp")
