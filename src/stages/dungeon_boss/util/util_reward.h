#pragma once
// The boss dungeon's drops: every boss that falls (the last-monster flag is not looked
// at) drops one piece of its boss material, gathered into the run's list, thrown from
// the kill point and announced to the HUD's material slots. A boss without a material
// drops nothing, and a normal enemy (one a boss summoned) drops nothing. No cap, no
// gold, stones or ingredients.
#include "stages/ingame_abstract/util/util_reward_abstract.h"

namespace vesk::stages::dungeon_boss::util {

class util_reward : public ingame_abstract::util::util_reward_abstract {
 public:
  bool make_reward_after_boss_dead(ingame_abstract::stage_ingame_abstract* in_stage, double in_x, double in_y,
                                   bool in_is_last_monster, int in_unit_type, int in_unit_index) override;
};

}  // namespace vesk::stages::dungeon_boss::util
