#pragma once
// Run data of the infinity tower: every floor is one act of ten enemies, every third
// floor a boss floor (on every visit), and kills pay no gold. The floor itself is the
// tower record's current stage, read through stage_level.
#include "stages/ingame_abstract/game_data_abstract.h"

namespace vesk::stages::dungeon_infinity_tower {

class game_data : public ingame_abstract::game_data_abstract {
 public:
  static constexpr int ENEMY_COUNT = 10;

  game_data() { init_tower(); }
  bool reset() override;
  // One act whatever the count.
  bool set_max_act(int in_enemy_count) override;
  bool is_boss_stage() const override;
  bool is_boss_appear_act() const override;
  int current_act_appear_enemy_count() const override { return appear_enemy_count(); }

 private:
  void init_tower();
};

}  // namespace vesk::stages::dungeon_infinity_tower
