#pragma once
// Run data of the fire mountain: five acts every run, each brought by a fixed list of
// monsters (so the enemy count stays 1), every run a boss stage with the boss in the
// last act; kills pay no gold. The stage level is the dungeon record's current stage.
#include "stages/dungeon_fire_mountain/dungeon_fire_mountain_enum.h"
#include "stages/ingame_abstract/game_data_abstract.h"

namespace vesk::stages::dungeon_fire_mountain {

class game_data : public ingame_abstract::game_data_abstract {
 public:
  game_data() { set_max_act_value(dungeon_fire_mountain_enum::MAX_ACT); }
  // The base's reset (act 1, gathered list emptied), then five acts.
  bool reset() override;
  // Five acts whatever the count.
  bool set_max_act(int in_enemy_count) override;
  bool is_boss_stage() const override { return true; }
  bool is_boss_appear_act() const override { return is_last_act(); }
};

}  // namespace vesk::stages::dungeon_fire_mountain
