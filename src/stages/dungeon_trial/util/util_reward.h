#pragma once
// The trial's reward maker: when the last enemy of a phase dies on a replay (stored
// level 2 and above) the phase's ring-pet material is gathered into the run's list,
// counted in the HUD's material slot and shown flying from where the enemy fell. The
// thunder phase pays through the same path. Nothing is granted before the run ends.
#include "stages/ingame_abstract/util/util_reward_kill.h"

namespace vesk::stages::dungeon_trial::util {

class util_reward : public ingame_abstract::util::util_reward_kill {
 protected:
  bool make_kill_reward(ingame_abstract::stage_ingame_abstract* in_stage, double in_x, double in_y,
                        bool in_is_last_monster) override;

 private:
  bool pay_phase(ingame_abstract::stage_ingame_abstract* in_stage, double in_x, double in_y);
};

}  // namespace vesk::stages::dungeon_trial::util
