/*
 * Reads the stat bonus, count bonus and berserker chance from the caster's abilities and passes
 * them to replace_column, which makes the ghosts and supplies the result. Without a caster or its
 * ability data nothing is replaced.
 */
#include "obj/unit/skill/unit_skill_make_pobi_ghost.h"

#include <cmath>

#include "logic/ability/ability_container.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_manager.h"

namespace vesk::obj::unit::skill {

namespace {
constexpr int GAME_OBJ_POBI_GHOST = 13;
constexpr int POBI_GHOST_ALL_STAT_ADD = 191;
constexpr int POBI_GHOST_COUNT_ADD = 193;
constexpr int POBI_GHOST_BERSERKER_MODE = 296;
}  // namespace

bool unit_skill_make_pobi_ghost::make_obj() {
  if (!unit_ || !unit_->ability_data()) return false;
  const auto& abilities = *unit_->ability_data();
  // One ratio fills all five buff fields below, so the ghosts' stats rise together.
  const double all = abilities.get_ratio(POBI_GHOST_ALL_STAT_ADD, true);
  // A count bonus of 1.8 adds one ghost, for 4 in all.
  const int count = 3 + static_cast<int>(std::floor(abilities.get_ratio(POBI_GHOST_COUNT_ADD, true)));
  // Each ghost reads the extra information as its chance to start in berserker mode.
  return replace_column(GAME_OBJ_POBI_GHOST, count, unit_manager::getInstance().new_pos_x_from_unit_forward(unit_), 10,
                        unit_->skill_duration(), abilities.get_prob(POBI_GHOST_BERSERKER_MODE),
                        summon_buffs{all, all, all, all, all});
}

}  // namespace vesk::obj::unit::skill
