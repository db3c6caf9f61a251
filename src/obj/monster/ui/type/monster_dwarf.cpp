/*
 * Gives a monster two optional extras taken from its reservation: an agro ability of its own and a
 * defence bonus for other units of its side. The constructor reads both, refresh_ability applies
 * them after the base has rebuilt the abilities, and set_dead takes the bonus back by its buff id.
 */
#include "obj/monster/ui/type/monster_dwarf.h"

#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/battle/battle_manager.h"
#include "obj/team/util/util_team_abstract.h"
#include "obj/unit/data/monster_reserve_data.h"
#include "obj/unit/model/unit_model_db.h"
#include "obj/unit/stat/buff_enum.h"
#include "obj/unit/stat/unit_stat.h"

namespace vesk::obj::monster::ui::type {

namespace {

constexpr int ABILITY_AGRO = 60;
constexpr int STAT_DEFENCE = 1;
// Giving and taking back the bonus must use this same id, since restore_defence finds the buff by
// it.
constexpr int BUFF_ID_DEF_ADD_ALL = ::vesk::obj::unit::stat::buff_enum::ID_TYPE_DEF_ADD_ALL;

// The pointer form of any_cast yields null instead of throwing when the order holds another type
// or nothing. The result points into the order and must not outlive it.
const ::vesk::obj::unit::data::monster_reserve_data* reserve_of(const logic::data::monster_make_data& in_data) {
  return std::any_cast<::vesk::obj::unit::data::monster_reserve_data>(&in_data.additional_info());
}

}  // namespace

// The order is copied to the base, not moved, because the initializers after it still read the
// reservation. Without one the dwarf has no agro and a bonus of 0.
monster_dwarf::monster_dwarf(logic::data::monster_make_data in_make_data)
    : monster(in_make_data),
      has_agro_(reserve_of(in_make_data) && reserve_of(in_make_data)->has_agro()),
      add_def_all_ratio_(reserve_of(in_make_data) ? reserve_of(in_make_data)->add_def_all_ratio() : 0) {}

void monster_dwarf::init_model(double in_origin_scale) {
  model_ = ::vesk::obj::unit::model::unit_model_db::create(in_origin_scale);
}

bool monster_dwarf::refresh_ability(const logic::data::monster_data& in_row) {
  if (!monster::refresh_ability(in_row)) return false;
  if (has_agro_) ability_data()->refresh_ability(::vesk::logic::ability::ability_stat_data(ABILITY_AGRO, 1, 1), false);
  if (add_def_all_ratio_ <= 0) return true;
  auto* side = ::vesk::logic::battle::battle_manager::getInstance().get_util_team(team_);
  if (!side) return true;
  if (auto others = side->get_unit_vec(true, this, false))
    for (const auto& other : *others) {
      // With dwarfs of 0.2 and 0.3 refreshed in that order, a unit keeps 0.2.
      auto* st = other ? other->stat() : nullptr;
      // The first bonus stays: the id does not stack.
      if (st && st->get_buff_ratio(STAT_DEFENCE, BUFF_ID_DEF_ADD_ALL) == 0)
        st->buff_defence(add_def_all_ratio_, BUFF_ID_DEF_ADD_ALL);
    }
  return true;
}

bool monster_dwarf::set_dead() {
  // A death the base refuses leaves the bonus in force.
  if (!monster::set_dead()) return false;
  auto* side = ::vesk::logic::battle::battle_manager::getInstance().get_util_team(team_);
  if (!side) return true;
  if (auto others = side->get_unit_vec(true, this, false))
    for (const auto& other : *others)
      if (auto* st = other ? other->stat() : nullptr) st->restore_defence(BUFF_ID_DEF_ADD_ALL);
  return true;
}

void monster_dwarf::dispose() {
  has_agro_ = false;
  add_def_all_ratio_ = 0;
  monster::dispose();
}

}  // namespace vesk::obj::monster::ui::type
