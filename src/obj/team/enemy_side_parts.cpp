/*
 * Passes requests for making and handling enemy units on to the shares joined by the unit kinds,
 * and hands the first answer back to the caller. Each method wraps one call in a lambda, and
 * first_answer runs that lambda on share after share until one answers. The class keeps no data of
 * its own here, so the result depends on which shares have joined and on their key order. Moving a
 * unit is the one request that may be settled without asking the shares.
 */
#include "obj/team/enemy_side_parts.h"

#include <memory>
#include <string>
#include <vector>

#include "logic/battle/unit_enum.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"

namespace vesk::obj::team {

namespace {
// The kinds' shares, in the order of their keys.
using enemy_shares = ::vesk::logic::services::keyed_wiring_slot<enemy_side_parts>;
using enemy_share = ::vesk::logic::services::enemy_side_service;
}  // namespace

std::shared_ptr<unit::unit_list> enemy_side_parts::make_unit_list(
    int in_unit_type, std::shared_ptr<platform::display_object_container> in_layer_sky,
    std::shared_ptr<platform::display_object_container> in_layer_ground, int in_team, int in_first_id) {
  // The lambda may run once per share, so the layers are captured by reference and passed on as
  // copies. Moving them into the call would leave the next share with null layers.
  return enemy_shares::first_answer([&](enemy_share& in_share) {
    return in_share.make_unit_list(in_unit_type, in_layer_sky, in_layer_ground, in_team, in_first_id);
  });
}
bool enemy_side_parts::make_reserved_item(unit::unit_list& in_list, const unit::data::unit_reserve_data& in_entry) {
  // False means that no share built the entry; the caller can't tell an unknown kind from a kind
  // that tried and failed.
  return enemy_shares::first_answer(
      [&](enemy_share& in_share) { return in_share.make_reserved_item(in_list, in_entry); });
}
std::shared_ptr<unit::unit> enemy_side_parts::make_hero(const unit::data::unit_reserve_data& in_entry, int in_team) {
  return enemy_shares::first_answer([&](enemy_share& in_share) { return in_share.make_hero(in_entry, in_team); });
}
std::shared_ptr<unit::unit> enemy_side_parts::make_monster_big(const unit::data::unit_reserve_data& in_entry) {
  return enemy_shares::first_answer([&](enemy_share& in_share) { return in_share.make_monster_big(in_entry); });
}
std::vector<std::shared_ptr<unit::unit>> enemy_side_parts::monster_big_items(const unit::unit& in_monster_big) {
  return enemy_shares::first_answer([&](enemy_share& in_share) { return in_share.monster_big_items(in_monster_big); });
}
bool enemy_side_parts::monster_big_need_dispose(const unit::unit& in_monster_big) {
  return enemy_shares::first_answer(
      [&](enemy_share& in_share) { return in_share.monster_big_need_dispose(in_monster_big); });
}
bool enemy_side_parts::monster_big_add_child(unit::unit& in_monster_big) {
  return enemy_shares::first_answer(
      [&](enemy_share& in_share) { return in_share.monster_big_add_child(in_monster_big); });
}
bool enemy_side_parts::monster_big_add_pos_x(unit::unit& in_monster_big, double in_dx) {
  return enemy_shares::first_answer(
      [&](enemy_share& in_share) { return in_share.monster_big_add_pos_x(in_monster_big, in_dx); });
}
bool enemy_side_parts::monster_big_move(unit::unit& in_monster_big, double in_dx) {
  // Only a big boss is handed to the shares, and then the result tells whether one of them moved
  // it. There is no fallback for it: if none answers, its x is not changed here.
  if (in_monster_big.unit_type() == ::vesk::logic::battle::unit_enum::UNIT_TYPE_MONSTER_BIG)
    return enemy_shares::first_answer(
        [&](enemy_share& in_share) { return in_share.monster_big_move(in_monster_big, in_dx); });
  // Any other unit is shifted directly and the call succeeds: x 100 with in_dx -12.5 becomes 87.5.
  // The sum is narrowed to float for set_x.
  in_monster_big.set_x(static_cast<float>(in_monster_big.x() + in_dx));
  return true;
}
std::shared_ptr<unit::unit> enemy_side_parts::monster_big_owner(const unit::unit& in_part) {
  return enemy_shares::first_answer([&](enemy_share& in_share) { return in_share.monster_big_owner(in_part); });
}
bool enemy_side_parts::make_pet_using_summon(const unit::unit& in_maker, int in_pet_index, double in_x, double in_y,
                                             int in_make_type) {
  return enemy_shares::first_answer([&](enemy_share& in_share) {
    return in_share.make_pet_using_summon(in_maker, in_pet_index, in_x, in_y, in_make_type);
  });
}
bool enemy_side_parts::refresh_pet_global_buff(int in_pet_index, int in_team, int in_star, int in_dungeon_index,
                                               int in_lv, int in_reinforcement_lv) {
  return enemy_shares::first_answer([&](enemy_share& in_share) {
    return in_share.refresh_pet_global_buff(in_pet_index, in_team, in_star, in_dungeon_index, in_lv,
                                            in_reinforcement_lv);
  });
}

}  // namespace vesk::obj::team
