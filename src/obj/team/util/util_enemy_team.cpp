/*
 * Answers questions about the enemy side and places its units, fetching the side from
 * battle_manager on each call instead of keeping it. The big boss is held apart from the three
 * unit lists, so several methods add its parts to what the shared base finds. Work on the boss's
 * body and parts mostly goes through the enemy_side service. Without a side the methods answer
 * null or false, or do nothing.
 */
#include "obj/team/util/util_enemy_team.h"

#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/services/enemy_side_service.h"
#include "logic/services/registry.h"
#include "obj/team/enemy_team.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_list.h"
#include "obj/unit/unit_manager.h"

namespace vesk::obj::team::util {

namespace {
using unit::unit_enum;
using unit::unit_manager;
using ::vesk::logic::services::registry;
}  // namespace

util_enemy_team& util_enemy_team::getInstance() {
  static util_enemy_team instance;
  return instance;
}

// Home is the middle of the screen, and units start 100 beyond its right edge: a width of 1000
// would give 500 and 1100.
void util_enemy_team::init() {
  home_pos_x_ = logic::enums::WIDTH * 0.5;
  start_pos_x_ = logic::enums::WIDTH + 100;
}

// Null when there is no enemy side or it is not an enemy_team, so callers test the result. The
// pointer is not owned and should not be kept beyond the call.
enemy_team* util_enemy_team::side() const {
  return dynamic_cast<enemy_team*>(logic::battle::battle_manager::getInstance().enemy_team().get());
}

team_abstract* util_enemy_team::team() const { return side(); }

util_team_abstract::unit_ptr util_enemy_team::hero() const {
  auto* s = side();
  return s ? s->hero() : nullptr;
}

std::vector<util_team_abstract::list_ptr> util_enemy_team::lists() const {
  auto* s = side();
  // Three nulls rather than an empty vector keep the number and order of the entries the same with
  // or without a side.
  if (!s) return {nullptr, nullptr, nullptr};
  return {s->pet_list(), s->game_obj_list(), s->monster_list()};
}

std::unique_ptr<util_team_abstract::unit_vec> util_enemy_team::get_unit_vec(bool in_is_all,
                                                                            const unit::unit* in_except_unit,
                                                                            bool in_is_find_from_list,
                                                                            bool in_is_find_dead_unit) const {
  // Null means no side at all, as opposed to an empty vector for a side without matching units.
  if (!side()) return nullptr;
  return util_team_abstract::get_unit_vec(in_is_all, in_except_unit, in_is_find_from_list, in_is_find_dead_unit);
}

// For a big boss the parts go into io_out in place of the body, and true reports that the unit has
// been dealt with. Other units are left to the caller.
bool util_enemy_team::expand_alive_unit(const unit_ptr& in_unit, const unit::unit* in_except_unit,
                                        unit_vec& io_out) const {
  if (in_unit->unit_type() != unit_enum::UNIT_TYPE_MONSTER_BIG) return false;
  for (const auto& part : ::vesk::logic::services::enemy_side().monster_big_items(*in_unit))
    push_target_vec(part, in_except_unit, false, io_out);
  return true;
}

void util_enemy_team::push_extra_list_units(const unit::unit* in_except_unit, bool in_is_find_dead_unit,
                                            unit_vec& io_out) const {
  auto* s = side();
  // The lists do not contain the boss, so a search through them would miss its parts without this
  // step.
  if (!s || !s->monster_big()) return;
  for (const auto& part : ::vesk::logic::services::enemy_side().monster_big_items(*s->monster_big()))
    push_target_vec(part, in_except_unit, in_is_find_dead_unit, io_out);
}

util_team_abstract::unit_ptr util_enemy_team::get_unit(int in_unit_type, int in_index, bool in_is_remove,
                                                       bool in_is_only_dead) const {
  auto* s = side();
  if (!s) return nullptr;
  // The side has a single big-boss slot, so the index and both flags play no role; the answer is
  // null when the slot is empty.
  if (in_unit_type == unit_enum::UNIT_TYPE_MONSTER_BIG) return s->monster_big();
  return util_team_abstract::get_unit(in_unit_type, in_index, in_is_remove, in_is_only_dead);
}

util_team_abstract::unit_ptr util_enemy_team::get_unit_using_id(int in_id) const {
  if (auto u = util_team_abstract::get_unit_using_id(in_id)) return u;
  auto* s = side();
  // Reached only when the base search found nothing; a negative id is not looked for among the
  // boss parts.
  if (!s || in_id < 0) return nullptr;
  for (const auto& part : s->monster_big_obj_items())
    if (part && part->id() == in_id) return part;
  return nullptr;
}

std::unique_ptr<util_team_abstract::unit_vec> util_enemy_team::get_unit_vec_using_pos_type_and_range(
    int in_pos_type, int in_range_type) const {
  auto* s = side();
  if (!s) return nullptr;
  auto out = std::make_unique<unit_vec>();
  // Monsters come first, then field objects and pets, which is not the order of lists(). The big
  // boss and its parts are not searched.
  for (const auto& list : {s->monster_list(), s->game_obj_list(), s->pet_list()}) {
    if (!list) continue;
    for (const auto& u : list->data()) {
      // The range has to match exactly; this is not an "up to" test.
      if (!u || u->is_dead() || u->range() != in_range_type) continue;
      if (!unit_manager::is_same_pos_type(u->pos_type(), in_pos_type)) continue;
      out->push_back(u);
    }
  }
  return out;
}

bool util_enemy_team::has_boss() const {
  auto vec = get_unit_vec(true, nullptr, false);
  if (!vec) return false;
  for (const auto& u : *vec)
    if (u->is_boss()) return true;
  return false;
}

bool util_enemy_team::add_monster_big_pos_x(double in_dx) const {
  auto* s = side();
  if (!s || !s->monster_big()) return false;
  // Only the kinds that walk (the Bolteron giant) move with the field.
  return ::vesk::logic::services::enemy_side().monster_big_add_pos_x(*s->monster_big(), in_dx);
}

bool util_enemy_team::move_monster_big(double in_dx) const {
  auto* s = side();
  if (!s || !s->monster_big()) return false;
  // Nothing to shift still counts as success, but only after the boss is known to exist.
  if (in_dx == 0) return true;
  // The body and its parts together.
  return ::vesk::logic::services::enemy_side().monster_big_move(*s->monster_big(), in_dx);
}

bool util_enemy_team::show_monster_big() const {
  auto* s = side();
  if (!s || !s->monster_big()) return false;
  return s->monster_big()->show();
}

bool util_enemy_team::refresh_pos_when_appear_state(double in_start_x) const {
  // Runs before the loop, which then overwrites x for all but the big-boss kinds; those keep the
  // place they have at this point.
  refresh_pos(true, in_start_x);
  auto vec = get_unit_vec(true, nullptr, false);
  if (!vec) return false;
  // Units are laid out in this order, so their range decides who stands nearest to the start line.
  sort_using_range(*vec);
  double cursor = in_start_x;
  for (const auto& u : *vec) {
    if (unit_manager::is_monster_big_kind(u->unit_type())) continue;
    const double half = u->width() * 0.5;
    // Leaves 50 between neighbours, with x as the middle of a unit. From 1000 with widths 80 and
    // 100, the first stands at 1090 and ends at 1130, the second stands at 1230 and begins at
    // 1180.
    cursor += half + 50;
    u->set_x(static_cast<float>(cursor));
    // Comes after set_x so that the gauge is placed by the new position.
    u->refresh_hp_gauge_pos();
    cursor += half;
  }
  return true;
}

}  // namespace vesk::obj::team::util
