#pragma once
// Run data of the boss dungeon: five acts every run, one boss to make in each (the
// enemy count is 1), every act a boss act; kills pay no gold. The stage level is the
// dungeon record's current stage.
#include "stages/dungeon_boss/dungeon_boss_enum.h"
#include "stages/ingame_abstract/game_data_abstract.h"

namespace vesk::stages::dungeon_boss {

class game_data : public ingame_abstract::game_data_abstract {
 public:
  game_data() { set_max_act_value(dungeon_boss_enum::MAX_ACT); }
  // The base's reset (act 1, gathered list emptied), then one enemy and five acts.
  bool reset() override;
  // Five acts whatever the count.
  bool set_max_act(int in_enemy_count) override;
  bool is_boss_stage() const override { return true; }
  bool is_boss_appear_act() const override { return true; }
};

}  // namespace vesk::stages::dungeon_boss
