#include "obj/unit/skill/unit_skill_make_martin_mini.h"

#include <cmath>

#include "logic/ability/ability_container.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_manager.h"

namespace vesk::obj::unit::skill {

namespace {
constexpr int MARTIN_MINI_COUNT_ADD = 48;
constexpr int MARTIN_MINI_ATTACK_DAMAGE_ADD = 187;
constexpr double LIFE_SEC = 15;
}  // namespace

bool unit_skill_make_martin_mini::make_obj() {
  if (!unit_ || !unit_->ability_data() || !monster_list()) return false;
  const auto& abilities = *unit_->ability_data();
  // The limit is checked before the cast only: extra minis from ability 48 go past it.
  const int count = static_cast<int>(std::floor(max_count_ + abilities.get_ratio(MARTIN_MINI_COUNT_ADD, true)));
  make_column(count, unit_manager::getInstance().new_pos_x_from_unit(unit_), 10, LIFE_SEC,
              abilities.get_ratio(MARTIN_MINI_ATTACK_DAMAGE_ADD, true), 0, {}, false);
  return true;
}

}  // namespace vesk::obj::unit::skill
