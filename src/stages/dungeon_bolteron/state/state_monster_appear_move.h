#pragma once
// Appear move of the bolteron climb: the normal dungeons' appear move, with the giant
// walking in beside its wave from 1500 px right of its home, and without the boss
// notice (the giant comes every level, and its name is the start word).
#include "stages/ingame_abstract/dungeon_normal/state/state_monster_appear_move_abstract.h"

namespace vesk::stages::dungeon_bolteron::state {

class state_monster_appear_move : public ingame_abstract::dungeon_normal::state::state_monster_appear_move_abstract {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;

 protected:
  std::shared_ptr<obj::unit::unit> wave_boss(const obj::team::enemy_team&) const override { return nullptr; }

 private:
  double giant_time_ = 0;
};

}  // namespace vesk::stages::dungeon_bolteron::state
