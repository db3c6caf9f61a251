#pragma once
// The tower's floor reward: one drop per floor, made where the floor's last enemy falls
// (or at the screen centre when the clear comes first), chosen by the floor number and
// held in the run's reward list until the clear grants it. Kills pay nothing else.
// Owned by the tower's controller.
#include "stages/ingame_abstract/util/util_reward_kill.h"

namespace vesk::stages::dungeon_infinity_tower::util {

class util_reward : public ingame_abstract::util::util_reward_kill {
 public:
  // False outside the tower, without a reward list, when the floor's reward is made
  // already, or when the floor pays nothing.
  bool check_make_reward(ingame_abstract::stage_ingame_abstract* in_stage, double in_x, double in_y);

 protected:
  bool make_kill_reward(ingame_abstract::stage_ingame_abstract* in_stage, double in_x, double in_y,
                        bool in_is_last_monster) override;
};

}  // namespace vesk::stages::dungeon_infinity_tower::util
