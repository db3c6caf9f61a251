#pragma once
// The dragon hunt's reward maker: when the dragon (the last monster) dies on a replay
// (stored level 2 and above) it records one ring pet in the run's list: unique with the
// dungeon's unique-grade chance, drawn evenly from the unique rows, else the normal ring
// pet 0. Nothing flies and nothing is granted before the clear.
#include "stages/ingame_abstract/util/util_reward_kill.h"

namespace vesk::stages::dungeon_dragon::util {

class util_reward : public ingame_abstract::util::util_reward_kill {
 public:
  // The ring pet for a draw in [0, 1) of the grade and one of the row: -1 without a
  // row of the grade drawn.
  static int pick_ring_pet(int in_stage_lv, double in_grade_draw, double in_row_draw);

 protected:
  bool make_kill_reward(ingame_abstract::stage_ingame_abstract* in_stage, double in_x, double in_y,
                        bool in_is_last_monster) override;

 private:
  bool check_make_reward(ingame_abstract::stage_ingame_abstract* in_stage);
};

}  // namespace vesk::stages::dungeon_dragon::util
