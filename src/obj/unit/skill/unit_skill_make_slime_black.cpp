/*
 * Clears the caster's earlier slimes and then places two new ones in a column, with one ratio
 * serving as both attack and defence bonus.
 */
#include "obj/unit/skill/unit_skill_make_slime_black.h"

#include "logic/ability/ability_container.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "obj/unit/unit_manager.h"

namespace vesk::obj::unit::skill {

namespace {
constexpr int SLIME_ATK_DEF_ADD = 103;
constexpr int SLIME_BLACK_BERSERKER_MODE = 104;
}  // namespace

bool unit_skill_make_slime_black::make_obj() {
  const auto list = monster_list();
  if (!unit_ || !unit_->ability_data() || !list) return false;
  const auto& abilities = *unit_->ability_data();
  // Has to come before make_column: the new slimes share this index and maker, so a later removal
  // would take them too.
  list->remove_item_using_index_and_maker_id(monster_index_, unit_->id(), true);
  const double add = abilities.get_ratio(SLIME_ATK_DEF_ADD, true);
  // The slime reads its extra information as the chance to start in berserker mode.
  make_column(2, unit_manager::getInstance().new_pos_x_from_unit_forward(unit_), 10, -1, add, add,
              abilities.get_ratio(SLIME_BLACK_BERSERKER_MODE, true), false);
  return true;
}

}  // namespace vesk::obj::unit::skill
