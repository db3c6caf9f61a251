#pragma once
// The kill drops of the bolteron climb: every enemy that dies leaves one soul-stone
// token on the field, which flies to the HUD counter when tapped or collected. Tokens
// are only shown: the level's soul stones are banked by the result alone. Owned by the
// stage's controller; it works only while its stage is current.
#include "stages/ingame_abstract/util/util_reward_kill.h"

namespace vesk::stages::dungeon_bolteron::util {

class util_reward : public ingame_abstract::util::util_reward_kill {
 public:
  // The token: the bolteron soul stone, one of it.
  static constexpr int TOKEN_INDEX = 1;

  // One token at (in_x, in_y) while the run has a level and an act; nothing is granted.
  bool check_make_reward(ingame_abstract::stage_ingame_abstract* in_stage, double in_x, double in_y);

 protected:
  bool make_kill_reward(ingame_abstract::stage_ingame_abstract* in_stage, double in_x, double in_y,
                        bool in_is_last_monster) override;
};

}  // namespace vesk::stages::dungeon_bolteron::util
