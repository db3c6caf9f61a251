#pragma once
// The fire mountain's drops: the last monster of an act (normal or boss alike) drops the
// act's ingredients, gathered into the run's list, counted up in the HUD's ingredient
// slot of that kind and thrown from the kill point; a drop that would take its kind
// above 8 in the run is not made. No gold, stones or boss materials.
#include "stages/ingame_abstract/util/util_reward_kill.h"

namespace vesk::stages::dungeon_fire_mountain::util {

class util_reward : public ingame_abstract::util::util_reward_kill {
 protected:
  bool make_kill_reward(ingame_abstract::stage_ingame_abstract* in_stage, double in_x, double in_y,
                        bool in_is_last_monster) override;
};

}  // namespace vesk::stages::dungeon_fire_mountain::util
