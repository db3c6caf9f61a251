/*
 * Turns the caster's abilities into the number, look and buffs of the ghosts, then leaves placing
 * them to replace_column, whose result becomes the cast's own. Attack travels in the ghost info
 * and defence in the buffs, so the two bonuses reach the summons by different routes. A missing
 * caster, ability data, object list or team helper ends the cast before anything is replaced.
 */
#include "obj/unit/skill/unit_skill_make_ghost.h"

#include <cmath>

#include "logic/ability/ability_container.h"
#include "logic/battle/battle_manager.h"
#include "logic/services/game_obj_service.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_manager.h"

namespace vesk::obj::unit::skill {

namespace {
constexpr int GAME_OBJ_GHOST = 1;
constexpr int SKILL_SILHOUETTE_COUNT_ADD = 29;
constexpr int GHOST_DEF_ADD = 71;
constexpr int GHOST_ATK_ADD = 73;
constexpr int GHOST_ATK_ADD_MORE = 281;
constexpr int GHOST_DEF_ADD_MORE = 282;
}  // namespace

bool unit_skill_make_ghost::make_obj() {
  if (!unit_ || !unit_->ability_data() || !game_obj_list_using_team() ||
      !logic::battle::battle_manager::getInstance().get_util_team(unit_->team()))
    return false;
  const auto& abilities = *unit_->ability_data();
  // The "more" abilities count only on top of their base ability.
  auto with_more = [&](int in_base, int in_more) {
    // A base of 0 gives 0 whatever the second ability holds; a base of 0.2 with 0.1 more gives
    // 0.3.
    const double base = abilities.get_ratio(in_base, true);
    return base > 0 ? base + abilities.get_ratio(in_more, true) : base;
  };
  // The ghosts wear the caster's look; without an attack ratio they have no attack.
  const ::vesk::logic::services::game_obj_ghost_info info{unit_->unit_type(), unit_->index(),
                                                          with_more(GHOST_ATK_ADD, GHOST_ATK_ADD_MORE)};
  summon_buffs buffs;
  buffs.defence = with_more(GHOST_DEF_ADD, GHOST_DEF_ADD_MORE);
  // The bonus is rounded down before it is added, so 1.5 gives 3 ghosts.
  const int count = 2 + static_cast<int>(std::floor(abilities.get_ratio(SKILL_SILHOUETTE_COUNT_ADD, true)));
  return replace_column(GAME_OBJ_GHOST, count, unit_manager::getInstance().new_pos_x_from_start(unit_), 10,
                        unit_->skill_duration(), info, buffs);
}

}  // namespace vesk::obj::unit::skill
