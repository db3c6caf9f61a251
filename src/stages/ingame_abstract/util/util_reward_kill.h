#pragma once
// A drop utility whose kind pays alike for a monster and for a boss: both kill hooks
// hand the kill (where the unit fell, and whether it was the last enemy) to the kind's
// make_kill_reward.
#include "stages/ingame_abstract/util/util_reward_abstract.h"

namespace vesk::stages::ingame_abstract::util {

class util_reward_kill : public util_reward_abstract {
 public:
  bool make_reward_after_monster_dead(stage_ingame_abstract* in_stage, double in_x, double in_y, double /*in_offset*/,
                                      bool in_is_last_monster, int /*in_unit_type*/, int /*in_unit_index*/) override {
    return make_kill_reward(in_stage, in_x, in_y, in_is_last_monster);
  }
  bool make_reward_after_boss_dead(stage_ingame_abstract* in_stage, double in_x, double in_y, bool in_is_last_monster,
                                   int /*in_unit_type*/, int /*in_unit_index*/) override {
    return make_kill_reward(in_stage, in_x, in_y, in_is_last_monster);
  }

 protected:
  virtual bool make_kill_reward(stage_ingame_abstract* in_stage, double in_x, double in_y, bool in_is_last_monster) = 0;
};

}  // namespace vesk::stages::ingame_abstract::util
