/*
 * Picks a pet index, checks that the pet has a record with base stats, and has the enemy side make
 * it at the caster's position. An index held in reserve skips the draw and its refusal list, but
 * still goes through the record check. The caster's kind sets the make type, and the enemy side
 * service gives the result.
 */
#include "obj/unit/skill/unit_skill_make_random_pet.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "logic/services/enemy_side_service.h"
#include "logic/services/monster_service.h"
#include "logic/services/registry.h"
#include "logic/services/unit_record_service.h"
#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "platform/core/clock.h"

namespace vesk::obj::unit::skill {

namespace {
constexpr int MONSTER_INDEX_DROOBY = 64;
constexpr int MONSTER_INDEX_DROOBY_BIG = 65;
// Pet indexes that are drawn again when the caster is on the enemy side; a reserved pet is not
// compared with them.
constexpr std::array<int, 4> REFUSED_FOR_ENEMY{19, 32, 51, 42};
constexpr int MAX_DRAWS = 11;
}  // namespace

bool unit_skill_make_random_pet::make_obj() {
  if (!unit_) return false;
  const bool is_enemy = unit_->team() == unit_enum::TEAM_ENEMY;
  // A Drooby turns into the pet it holds in reserve.
  int index = ::vesk::logic::services::monsters().get_change_unit_index(*unit_);
  if (index == -1) {
    const auto pool = ::vesk::logic::services::unit_records().get_all_index_vec(unit_enum::UNIT_TYPE_PET);
    if (pool.empty()) return false;
    // The cap on draws ends the loop even if the pool holds nothing but refused pets. With 4
    // refused among 40, one draw in ten is repeated.
    for (int draw = 0; draw < MAX_DRAWS && index < 0; ++draw) {
      const int drawn = pick_uniform(pool);
      const bool refused =
          is_enemy && std::find(REFUSED_FOR_ENEMY.begin(), REFUSED_FOR_ENEMY.end(), drawn) != REFUSED_FOR_ENEMY.end();
      if (!refused) index = drawn;
    }
    // Reached with a negative index when each draw was refused; the cast then makes nothing.
    if (index < 0) return false;
  }
  // The record must exist before the summon is requested, for a reserved index as much as for a
  // drawn one.
  const auto* record = ::vesk::logic::services::unit_records().get_unit_local_data(unit_enum::UNIT_TYPE_PET, index);
  if (!record || !record->base_stat()) return false;
  const bool from_drooby = unit_->unit_type() == unit_enum::UNIT_TYPE_MONSTER &&
                           (unit_->index() == MONSTER_INDEX_DROOBY || unit_->index() == MONSTER_INDEX_DROOBY_BIG);
  // Only the enemy side summons pets.
  if (!is_enemy) return false;
  return ::vesk::logic::services::enemy_side().make_pet_using_summon(
      *unit_, index, std::floor(unit_->x()), std::floor(unit_->y()),
      from_drooby ? unit_enum::MAKE_TYPE_DROOBY : unit_enum::MAKE_TYPE_NORMAL);
}

}  // namespace vesk::obj::unit::skill
