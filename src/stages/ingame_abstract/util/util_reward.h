#pragma once
// The kill drops of the normal dungeons (main progression and infinity): gold coins or
// now and then a gold pack for an ordinary kill, a gold box and maybe the boss's
// material for a boss, and on the last kill of a twentieth stage a reward box. Gold is
// paid at the kill; materials and boxes wait in the run data for the clear. Owned by
// the stage's controller; it works only while its stage is current.
#include "stages/ingame_abstract/util/util_reward_abstract.h"

namespace vesk::stages::ingame_abstract::util {

class util_reward : public ingame_abstract::util::util_reward_abstract {
 public:
  static constexpr double GOLD_PACK_PROB = 0.05;
  static constexpr int TYPE_REWARD_BOX = 7;
  static constexpr int GRADE_D = 0;
  static constexpr int GRADE_C = 1;
  static constexpr int APPEAR_PER_STAGE = 20;
  static constexpr double GRADE_C_PROB = 0.1;

  bool make_reward_after_monster_dead(ingame_abstract::stage_ingame_abstract* in_stage, double in_x, double in_y,
                                      double in_offset, bool in_is_last_monster, int in_unit_type,
                                      int in_unit_index) override;
  bool make_reward_after_boss_dead(ingame_abstract::stage_ingame_abstract* in_stage, double in_x, double in_y,
                                   bool in_is_last_monster, int in_unit_type, int in_unit_index) override;
  // The grade of the box a twentieth stage drops.
  int reward_box_grade(int in_stage_level) const;

 private:
  bool check_make_reward_box(ingame_abstract::stage_ingame_abstract* in_stage, double in_x, double in_y);
};

}  // namespace vesk::stages::ingame_abstract::util
