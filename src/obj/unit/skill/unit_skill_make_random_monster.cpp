/*
 * Draws one monster for the caster, first choosing the boss or normal pool by chance and then an
 * index from that pool. The index must be known before the home search, since the free height
 * depends on the kind's own stats. is_enable_use guards both the offer and the cast, and a failed
 * draw or search ends the cast with no summon.
 */
#include "obj/unit/skill/unit_skill_make_random_monster.h"

#include <cmath>

#include "logic/ability/ability_container.h"
#include "logic/services/monster_service.h"
#include "logic/services/registry.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_list.h"
#include "obj/unit/unit_manager.h"
#include "platform/core/clock.h"

namespace vesk::obj::unit::skill {

namespace {
constexpr int MAKE_MONSTER_DURATION_INFINITY = 179;
constexpr int MAKE_MONSTER_BOSS = 180;
constexpr int MAKE_MONSTER_COUNT_INFINITY = 181;
constexpr int MAKE_MONSTER_BOSS_PROB_ADD = 289;
constexpr int ANNA_BOSS_SUMMON_PROB_ADD = 299;
}  // namespace

bool unit_skill_make_random_monster::is_enable_use() const {
  if (!unit_ || !monster_list()) return false;
  const bool more = unit_->ability_data() && unit_->ability_data()->has_ability(MAKE_MONSTER_COUNT_INFINITY);
  // Counts the caster's living summons of whatever index, because monster_index_ changes from cast
  // to cast and a count by index would miss earlier kinds.
  return exist_monster_count() < (more ? 3 : max_count_);
}

bool unit_skill_make_random_monster::make_obj() {
  // Checks the limit again at cast time; this also guarantees the caster and list used below.
  if (!is_enable_use() || !unit_->ability_data()) return false;
  const auto list = monster_list();
  const auto& abilities = *unit_->ability_data();
  // The three ratios add up to one chance: 0.1, 0.05 and 0 make a boss come in about 15 of 100
  // casts.
  const double boss = abilities.get_ratio(MAKE_MONSTER_BOSS, true) +
                      abilities.get_ratio(MAKE_MONSTER_BOSS_PROB_ADD, true) +
                      abilities.get_ratio(ANNA_BOSS_SUMMON_PROB_ADD, true);
  auto& monsters = ::vesk::logic::services::monsters();
  // At a chance of 0 the first test fails and no random number is spent on it.
  const auto pool = boss > 0 && platform::random() < boss ? monsters.get_boss_index_vec_for_summon()
                                                          : monsters.get_normal_index_vec_for_summon();
  monster_index_ = pick_uniform(pool);
  if (monster_index_ < 0) return false;
  const double x = unit_manager::getInstance().new_pos_x_from_start(unit_);
  // Searches upward from the middle lane; only the height is taken from the answer.
  const auto at = find_home_pos(unit_->team(), unit_enum::UNIT_TYPE_MONSTER, monster_index_, x, -1, -1);
  if (!at) return false;
  // A life of -1 stands for no time limit.
  const double life = abilities.has_ability(MAKE_MONSTER_DURATION_INFINITY) ? -1 : unit_->skill_duration();
  return monsters.make_monster_using_summon({.monster_index = monster_index_,
                                             .x = std::floor(x),
                                             .y = at->y,
                                             .maker = unit_,
                                             .list = list.get(),
                                             .live_duration = life});
}

}  // namespace vesk::obj::unit::skill
