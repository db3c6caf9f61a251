/*
 * Stands in front of the enemy side service already in place and takes over just the calls a test
 * has set a handler for. Each call tries the handler, then base, then the null service, and stops
 * at the first one present. What a handler returns is final: false, a null pointer or an empty
 * vector is passed to the caller and does not fall through to base. This lets a test change one
 * answer while the real units keep being made by the earlier service.
 */
#pragma once
// The test double of enemy_side_service: each method runs its std::function when one is set and
// otherwise answers as the null service does (or as the service installed before it, kept in base).
// fake<fake_enemy_side>() installs it on first use.
#include <functional>
#include <memory>
#include <vector>

#include "logic/services/enemy_side_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

// Having a member called base is what makes fake<F>() hand over the previous service; renaming it
// would still compile, but the hand-over would be skipped.
struct fake_enemy_side : logic::services::null_enemy_side_service {
  using service = logic::services::enemy_side_service;
  using null = logic::services::null_enemy_side_service;
  // Filled by fake<F>() before the double is installed, so it does not point back at the double
  // itself. The shared pointer keeps the earlier service alive after its slot is taken. It stays
  // null in a double built by hand, and unset calls then go to the null service.
  std::shared_ptr<service> base;  // the service installed before the fake
  using unit_ptr = std::shared_ptr<obj::unit::unit>;
  using layer_ptr = std::shared_ptr<platform::display_object_container>;
  // Takes the sky layer before the ground layer. Both have the same type, so a handler that swaps
  // them still compiles.
  std::function<std::shared_ptr<obj::unit::unit_list>(int, layer_ptr, layer_ptr, int, int)> on_make_unit_list;
  std::shared_ptr<obj::unit::unit_list> make_unit_list(int in_unit_type, layer_ptr in_layer_sky,
                                                       layer_ptr in_layer_ground, int in_team,
                                                       int in_first_id) override {
    if (on_make_unit_list) return on_make_unit_list(in_unit_type, in_layer_sky, in_layer_ground, in_team, in_first_id);
    if (base) return base->make_unit_list(in_unit_type, in_layer_sky, in_layer_ground, in_team, in_first_id);
    return null::make_unit_list(in_unit_type, in_layer_sky, in_layer_ground, in_team, in_first_id);
  }
  // The list is passed by reference, so a handler can add to the caller's own list; the bool is
  // the only thing returned.
  std::function<bool(obj::unit::unit_list&, const obj::unit::data::unit_reserve_data&)> on_make_reserved_item;
  bool make_reserved_item(obj::unit::unit_list& in_list, const obj::unit::data::unit_reserve_data& in_entry) override {
    return on_make_reserved_item
               ? on_make_reserved_item(in_list, in_entry)
               : (base ? base->make_reserved_item(in_list, in_entry) : null::make_reserved_item(in_list, in_entry));
  }
  // A handler that returns an empty pointer makes the caller see no hero, even when base could
  // have made one.
  std::function<unit_ptr(const obj::unit::data::unit_reserve_data&, int)> on_make_hero;
  unit_ptr make_hero(const obj::unit::data::unit_reserve_data& in_entry, int in_team) override {
    return on_make_hero ? on_make_hero(in_entry, in_team)
                        : (base ? base->make_hero(in_entry, in_team) : null::make_hero(in_entry, in_team));
  }
  std::function<unit_ptr(const obj::unit::data::unit_reserve_data&)> on_make_monster_big;
  unit_ptr make_monster_big(const obj::unit::data::unit_reserve_data& in_entry) override {
    return on_make_monster_big ? on_make_monster_big(in_entry)
                               : (base ? base->make_monster_big(in_entry) : null::make_monster_big(in_entry));
  }
  // To show a big monster without parts, set a handler returning an empty vector; leaving it unset
  // asks base instead.
  std::function<std::vector<unit_ptr>(const obj::unit::unit&)> on_monster_big_items;
  std::vector<unit_ptr> monster_big_items(const obj::unit::unit& in_monster_big) override {
    return on_monster_big_items
               ? on_monster_big_items(in_monster_big)
               : (base ? base->monster_big_items(in_monster_big) : null::monster_big_items(in_monster_big));
  }
  // Answers one call at a time from the unit given, so a handler can return true for one monster
  // and false for the others.
  std::function<bool(const obj::unit::unit&)> on_monster_big_need_dispose;
  bool monster_big_need_dispose(const obj::unit::unit& in_monster_big) override {
    return on_monster_big_need_dispose ? on_monster_big_need_dispose(in_monster_big)
                                       : (base ? base->monster_big_need_dispose(in_monster_big)
                                               : null::monster_big_need_dispose(in_monster_big));
  }
  // The unit is not const here, so the handler works on the caller's object and its changes remain
  // after the call.
  std::function<bool(obj::unit::unit&)> on_monster_big_add_child;
  bool monster_big_add_child(obj::unit::unit& in_monster_big) override {
    return on_monster_big_add_child
               ? on_monster_big_add_child(in_monster_big)
               : (base ? base->monster_big_add_child(in_monster_big) : null::monster_big_add_child(in_monster_big));
  }
  // Six ints in a row, so the compiler cannot catch a wrong order. A call with (3, 1, 5, 0, 20, 2)
  // means pet index 3, team 1, star 5, dungeon index 0, level 20 and reinforcement level 2.
  std::function<bool(int, int, int, int, int, int)> on_refresh_pet_global_buff;
  bool refresh_pet_global_buff(int in_pet_index, int in_team, int in_star, int in_dungeon_index, int in_lv,
                               int in_reinforcement_lv) override {
    if (on_refresh_pet_global_buff)
      return on_refresh_pet_global_buff(in_pet_index, in_team, in_star, in_dungeon_index, in_lv, in_reinforcement_lv);
    if (base)
      return base->refresh_pet_global_buff(in_pet_index, in_team, in_star, in_dungeon_index, in_lv,
                                           in_reinforcement_lv);
    return null::refresh_pet_global_buff(in_pet_index, in_team, in_star, in_dungeon_index, in_lv, in_reinforcement_lv);
  }
  // Separate from on_monster_big_move although the signatures are the same; setting one leaves the
  // other going to base.
  std::function<bool(obj::unit::unit&, double)> on_monster_big_add_pos_x;
  bool monster_big_add_pos_x(obj::unit::unit& in_monster_big, double in_dx) override {
    return on_monster_big_add_pos_x ? on_monster_big_add_pos_x(in_monster_big, in_dx)
                                    : (base ? base->monster_big_add_pos_x(in_monster_big, in_dx)
                                            : null::monster_big_add_pos_x(in_monster_big, in_dx));
  }
  std::function<bool(obj::unit::unit&, double)> on_monster_big_move;
  bool monster_big_move(obj::unit::unit& in_monster_big, double in_dx) override {
    return on_monster_big_move
               ? on_monster_big_move(in_monster_big, in_dx)
               : (base ? base->monster_big_move(in_monster_big, in_dx) : null::monster_big_move(in_monster_big, in_dx));
  }
  // Goes from a part to the unit that owns it, the opposite way to on_monster_big_items, so a test
  // that fakes both should keep their answers consistent.
  std::function<unit_ptr(const obj::unit::unit&)> on_monster_big_owner;
  unit_ptr monster_big_owner(const obj::unit::unit& in_part) override {
    return on_monster_big_owner ? on_monster_big_owner(in_part)
                                : (base ? base->monster_big_owner(in_part) : null::monster_big_owner(in_part));
  }
  // The position comes as two doubles between the pet index and the make type. An int and a double
  // convert to each other silently, so a handler with its parameters out of order can compile and
  // receive wrong values.
  std::function<bool(const obj::unit::unit&, int, double, double, int)> on_make_pet_using_summon;
  bool make_pet_using_summon(const obj::unit::unit& in_maker, int in_pet_index, double in_x, double in_y,
                             int in_make_type) override {
    if (on_make_pet_using_summon) return on_make_pet_using_summon(in_maker, in_pet_index, in_x, in_y, in_make_type);
    if (base) return base->make_pet_using_summon(in_maker, in_pet_index, in_x, in_y, in_make_type);
    return null::make_pet_using_summon(in_maker, in_pet_index, in_x, in_y, in_make_type);
  }
};

}  // namespace vesk::test
