/*
 * Answers the player's side's requests by running each one as a lambda over the joined shares and
 * returning the first answer, with no state of its own and no fallback when none answers.
 */
#include "obj/team/my_side_parts.h"

#include <memory>
#include <string>

#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"

namespace vesk::obj::team {

namespace {
// The kinds' shares, in the order of their keys.
using my_shares = ::vesk::logic::services::keyed_wiring_slot<my_side_parts>;
using my_share = ::vesk::logic::services::my_side_service;
}  // namespace

std::shared_ptr<unit::unit_list> my_side_parts::make_unit_list(
    int in_unit_type, std::shared_ptr<platform::display_object_container> in_layer_sky,
    std::shared_ptr<platform::display_object_container> in_layer_ground, int in_team) {
  // Every share tried gets its own copy of the layer pointers; they must not be moved from,
  // because the lambda may run again for the next share.
  return my_shares::first_answer([&](my_share& in_share) {
    return in_share.make_unit_list(in_unit_type, in_layer_sky, in_layer_ground, in_team);
  });
}
std::shared_ptr<unit::unit> my_side_parts::make_hero(int in_team) {
  return my_shares::first_answer([&](my_share& in_share) { return in_share.make_hero(in_team); });
}
bool my_side_parts::refresh_animal_list(unit::unit_list& in_list) {
  return my_shares::first_answer([&](my_share& in_share) { return in_share.refresh_animal_list(in_list); });
}
bool my_side_parts::revival_momo(unit::unit_list& in_pet_list) {
  return my_shares::first_answer([&](my_share& in_share) { return in_share.revival_momo(in_pet_list); });
}

}  // namespace vesk::obj::team
