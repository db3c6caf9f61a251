/*
 * Ties summoning skills to the monster list of the caster's side: the list answers how many
 * summons the caster has, and that count decides whether a cast is allowed. make_column joins the
 * shared column placement to the monster service, passing the same life, bonuses and extra
 * information to each summon. Derived skills may change monster_index_ per cast, and both the
 * limit and the placement follow its current value.
 */
#include "obj/unit/skill/unit_skill_make_monster.h"

#include <cmath>

#include "logic/battle/battle_manager.h"
#include "logic/services/monster_service.h"
#include "logic/services/registry.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_list.h"

namespace vesk::obj::unit::skill {

// Null without a caster, so callers have to test the result before using it.
std::shared_ptr<unit_list> unit_skill_make_monster::monster_list() const {
  return unit_ ? logic::battle::battle_manager::getInstance().get_monster_list_using_team(unit_->team()) : nullptr;
}

int unit_skill_make_monster::exist_monster_count() const {
  const auto list = monster_list();
  return list && unit_ ? list->get_unit_count_using_maker_id(unit_->id()) : 0;
}

// Counts one index for this caster alone, so other casters' summons do not use up its limit. With
// a limit of 4, three alive still allow a cast.
bool unit_skill_make_monster::is_enable_use() const {
  const auto list = monster_list();
  return unit_ && list && list->get_same_unit_count(monster_index_, unit_->id()) < max_count_;
}

void unit_skill_make_monster::make_column(int in_count, double in_x, double in_step, double in_life,
                                          double in_attack_add, double in_defence_add, std::any in_info,
                                          bool in_stop_at_max) const {
  const auto list = monster_list();
  if (!unit_ || !list) return;
  auto& monsters = ::vesk::logic::services::monsters();
  // The stop test asks the list again before each summon instead of relying on a count taken at
  // the start.
  place_column(
      in_count, unit_enum::UNIT_TYPE_MONSTER, monster_index_, in_x, in_step,
      [&] { return in_stop_at_max && list->get_same_unit_count(monster_index_, unit_->id()) >= max_count_; },
      [&](int, const logic::util::position& in_at) {
        // Only the height comes from the search; x stays the requested one, rounded down, so the
        // summons line up even if the search answers another x.
        monsters.make_monster_using_summon({.monster_index = monster_index_,
                                            .x = std::floor(in_x),
                                            .y = in_at.y,
                                            .maker = unit_,
                                            .list = list.get(),
                                            .attack_add = in_attack_add,
                                            .defence_add = in_defence_add,
                                            .live_duration = in_life,
                                            .additional_info = in_info});
      });
}

}  // namespace vesk::obj::unit::skill
