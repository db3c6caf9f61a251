/*
 * Summons one boss at the caster's own position, without a home search. The index comes from the
 * monster service's reserve for this caster or, failing that, from a uniform draw, and is stored
 * in monster_index_ anew on each cast. The caster's kind then sets the make type handed to the
 * service, whose answer is the result.
 */
#include "obj/unit/skill/unit_skill_make_random_boss.h"

#include <cmath>

#include "logic/services/monster_service.h"
#include "logic/services/registry.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_list.h"

namespace vesk::obj::unit::skill {

namespace {
constexpr int MONSTER_DROOBY = 64;
constexpr int MONSTER_DROOBY_BIG = 65;
}  // namespace

// Needs just a caster and a list; the limit of 1 given to the base is not consulted.
bool unit_skill_make_random_boss::is_enable_use() const { return unit_ && monster_list(); }

bool unit_skill_make_random_boss::make_obj() {
  const auto list = monster_list();
  if (!unit_ || !list) return false;
  // A Drooby turns into the boss it holds in reserve.
  auto& monsters = ::vesk::logic::services::monsters();
  monster_index_ = monsters.get_change_unit_index(*unit_);
  if (monster_index_ == -1) {
    monster_index_ = pick_uniform(monsters.get_boss_index_vec_for_summon());
  }
  // An empty boss pool makes pick_uniform answer -1, which ends the cast here.
  if (monster_index_ < 0) return false;
  const bool from_drooby = unit_->unit_type() == unit_enum::UNIT_TYPE_MONSTER &&
                           (unit_->index() == MONSTER_DROOBY || unit_->index() == MONSTER_DROOBY_BIG);
  return monsters.make_monster_using_summon(
      {.monster_index = monster_index_,
       .x = std::floor(unit_->x()),
       .y = std::floor(unit_->y()),
       .maker = unit_,
       .list = list.get(),
       .use_maker_stat = false,
       .make_type = from_drooby ? unit_enum::MAKE_TYPE_DROOBY : unit_enum::MAKE_TYPE_NORMAL});
}

}  // namespace vesk::obj::unit::skill
