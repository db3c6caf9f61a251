#pragma once
// The maker of the player's side's units (my_side_service) and the heroine both sides
// field: the side lists span the unit kinds, so they are wired here, above every kind. The
// provider joins the start-up list and the heroine joins the enemy side's shares here.
#include <memory>

namespace vesk::obj::unit {
class unit;
}
namespace vesk::logic::services {
class my_side_service;
}

namespace vesk {

// A battle heroine (id and index 9999, make type normal, no maker, unlimited life, no
// equipment set) at the level and reinforcement level given, on the team given.
std::shared_ptr<obj::unit::unit> make_side_hero(int in_lv, int in_reinforcement_lv, int in_team);

std::shared_ptr<logic::services::my_side_service> make_my_side_provider();

}  // namespace vesk
