/*
 * Lays out a fixed block of twelve summons, with x counted from the start line and stepped per
 * column. Minis take heights relative to the caster, balls take absolute ones, and no home search
 * or live limit is involved. Single summon results are dropped, so the cast succeeds once the
 * caster and the list exist.
 */
#include "obj/unit/skill/unit_skill_make_martin_set.h"

#include "logic/services/monster_service.h"
#include "logic/services/registry.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_list.h"
#include "obj/unit/unit_manager.h"

namespace vesk::obj::unit::skill {

namespace {
constexpr int MONSTER_MARTIN_MINI = 16;
constexpr int MONSTER_MARTIN_BALL = 26;
constexpr double COLUMN_STEP = 100;
}  // namespace

// Replaces the inherited limit test, which would count summons of index -1, a kind this skill does
// not make.
bool unit_skill_make_martin_set::is_enable_use() const { return unit_ != nullptr; }

bool unit_skill_make_martin_set::make_obj() {
  const auto list = monster_list();
  if (!unit_ || !list) return false;
  auto& monsters = ::vesk::logic::services::monsters();
  const double x = unit_manager::getInstance().new_pos_x_from_start(unit_);
  // The columns run away from the opponents.
  const double step = unit_->team() == unit_enum::TEAM_MY ? -COLUMN_STEP : COLUMN_STEP;
  auto make = [&](int in_index, double in_x, double in_y) {
    monsters.make_monster_using_summon(
        {.monster_index = in_index, .x = in_x, .y = in_y, .maker = unit_, .list = list.get(), .use_maker_stat = false});
  };
  // From a start x of 500 the columns stand at 500, 400 and 300 for TEAM_MY, and at 500, 600 and
  // 700 otherwise.
  for (int c = 0; c < 3; ++c) {
    make(MONSTER_MARTIN_MINI, x + step * c, unit_->y() - 60);
    make(MONSTER_MARTIN_MINI, x + step * c, unit_->y() + 10);
  }
  for (int c = 0; c < 3; ++c) {
    make(MONSTER_MARTIN_BALL, x + step * c, 200);
    make(MONSTER_MARTIN_BALL, x + step * c, 300);
  }
  return true;
}

}  // namespace vesk::obj::unit::skill
