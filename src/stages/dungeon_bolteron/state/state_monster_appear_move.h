#pragma once
// Appear move of the bolteron climb: the normal dungeons' appear move, whose boss
// notice comes when the first living enemy is a boss.
#include "stages/ingame_abstract/dungeon_normal/state/state_monster_appear_move_abstract.h"

namespace vesk::stages::dungeon_bolteron::state {

class state_monster_appear_move : public ingame_abstract::dungeon_normal::state::state_monster_appear_move_abstract {
 protected:
  std::shared_ptr<obj::unit::unit> wave_boss(const obj::team::enemy_team& in_enemies) const override;
};

}  // namespace vesk::stages::dungeon_bolteron::state
