#include "obj/unit/skill/unit_skill_make_random_pet.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "logic/battle/battle_manager.h"
#include "logic/services/monster_service.h"
#include "logic/services/registry.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/pet/ui/enemy_pet_list.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "platform/core/clock.h"

namespace vesk::obj::unit::skill {

namespace {
constexpr int MONSTER_DROOBY = 64;
constexpr int MONSTER_DROOBY_BIG = 65;
constexpr std::array<int, 4> REFUSED_FOR_ENEMY{19, 32, 51, 42};
constexpr int MAX_DRAWS = 11;
}  // namespace

bool unit_skill_make_random_pet::make_obj() {
  if (!unit_) return false;
  const bool is_enemy = unit_->team() == unit_enum::TEAM_ENEMY;
  // A Drooby turns into the pet it holds in reserve.
  int index = ::vesk::logic::services::registry::monsters().get_change_unit_index(*unit_);
  if (index == -1) {
    const auto pool = pet::logic::data::local_data::getInstance().get_all_index_vec();
    if (!pool || pool->empty()) return false;
    for (int draw = 0; draw < MAX_DRAWS && index < 0; ++draw) {
      const int drawn = pick_uniform(*pool);
      const bool refused =
          is_enemy && std::find(REFUSED_FOR_ENEMY.begin(), REFUSED_FOR_ENEMY.end(), drawn) != REFUSED_FOR_ENEMY.end();
      if (!refused) index = drawn;
    }
    if (index < 0) return false;
  }
  const auto record = pet::logic::pet_manager::getInstance().get_data(index);
  if (!record || !record->base_stat()) return false;
  const bool from_drooby = unit_->unit_type() == unit_enum::UNIT_TYPE_MONSTER &&
                           (unit_->index() == MONSTER_DROOBY || unit_->index() == MONSTER_DROOBY_BIG);
  // Only the enemy side summons pets.
  if (!is_enemy) return false;
  auto pets =
      std::dynamic_pointer_cast<pet::ui::enemy_pet_list>(logic::battle::battle_manager::getInstance().enemy_pet_list());
  if (!pets) return false;
  return pets->make_item(index, unit_->lv(), unit_->reinforcement_lv(), unit_->transcedence_lv(), record->star(),
                         std::floor(unit_->x()), std::floor(unit_->y()), true,
                         from_drooby ? unit_enum::MAKE_TYPE_DROOBY : unit_enum::MAKE_TYPE_NORMAL, unit_->id(), -1,
                         false) != nullptr;
}

}  // namespace vesk::obj::unit::skill
