#include "stages/dungeon_bolteron/state/state_monster_appear_move.h"

#include "obj/team/enemy_team.h"
#include "obj/unit/unit.h"

namespace vesk::stages::dungeon_bolteron::state {

std::shared_ptr<obj::unit::unit> state_monster_appear_move::wave_boss(const obj::team::enemy_team& in_enemies) const {
  const auto& enemies = in_enemies.unit_items_alive();
  if (enemies.empty() || !enemies.front() || !enemies.front()->is_boss()) return nullptr;
  return enemies.front();
}

}  // namespace vesk::stages::dungeon_bolteron::state
