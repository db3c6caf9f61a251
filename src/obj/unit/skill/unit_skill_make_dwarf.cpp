/*
 * Checks the per-fight limit and the base rule, then asks the monster service for one or two
 * dwarves beside each other in a column ahead of the caster. Limit and use count both live in the
 * caster's unit data, so they outlast this object.
 */
#include "obj/unit/skill/unit_skill_make_dwarf.h"

#include <cmath>

#include "logic/ability/ability_container.h"
#include "logic/services/monster_service.h"
#include "logic/services/registry.h"
#include "obj/unit/data/monster_reserve_data.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "obj/unit/unit_manager.h"

namespace vesk::obj::unit::skill {

namespace {
constexpr int MONSTER_DWARF = 33;
constexpr int AGRO_DWARF = 2;
constexpr int DEF_ADD_ALL_WHEN_DWARF_EXIST = 74;
constexpr int DWARF_HP_ADD = 186;
constexpr int DWARF_COUNT_ADD = 285;
constexpr double GAP_Y = 50;
}  // namespace

// Building the skill object again is harmless to the limit, as it just writes the same 1.
unit_skill_make_dwarf::unit_skill_make_dwarf(unit* in_unit) : unit_skill_make_monster(in_unit, 62, MONSTER_DWARF, 1) {
  // Once per fight: the use count is cleared by the unit's reset.
  if (unit_ && unit_->data()) unit_->data()->set_max_use_skill_count(1);
}

bool unit_skill_make_dwarf::is_enable_use() const {
  if (!unit_ || !unit_->data()) return false;
  // With the limit at 1, a count of 0 passes and a count of 1 refuses.
  if (unit_->data()->use_skill_count() >= unit_->data()->max_use_skill_count()) return false;
  return unit_skill_make_monster::is_enable_use();
}

bool unit_skill_make_dwarf::make_obj() {
  if (!is_enable_use() || !unit_->ability_data()) return false;
  // This shared pointer keeps the list alive while its raw pointer is handed to the service.
  const auto list = monster_list();
  if (!list) return false;
  const auto& abilities = *unit_->ability_data();
  const double x = std::floor(unit_manager::getInstance().new_pos_x_from_unit_forward(unit_));
  const bool agro = abilities.has_ability(AGRO_DWARF);
  const double hp_add = abilities.get_ratio(DWARF_HP_ADD, true);
  auto& monsters = ::vesk::logic::services::monsters();
  auto make = [&](double in_y, double in_def_all) {
    monsters.make_monster_using_summon(
        {.monster_index = MONSTER_DWARF,
         .x = x,
         .y = std::floor(in_y),
         .maker = unit_,
         .list = list.get(),
         .hp_add = hp_add,
         .live_duration = unit_->skill_duration(),
         .additional_info = ::vesk::obj::unit::data::monster_reserve_data(-1, -1, -1, agro, in_def_all, 0, -1, -1)});
  };
  // Only the first dwarf carries the side's defence bonus.
  make(unit_->y() - GAP_Y, abilities.get_ratio(DEF_ADD_ALL_WHEN_DWARF_EXIST, true));
  // For a caster at y 300 the first dwarf stands at 250 and this one at 350. It gets a defence
  // bonus of 0, so the side's bonus is not given twice.
  if (abilities.get_ratio(DWARF_COUNT_ADD, true) > 0) make(unit_->y() + GAP_Y, 0);
  return true;
}

}  // namespace vesk::obj::unit::skill
