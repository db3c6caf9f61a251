#pragma once
// The background effect by the main dungeon's rule as the infinity lobby meets it.
// TODO: the main dungeon's effect picker and its effect table; until they exist its rule
// is kept here for the one background the lobby shows: effect 0 below stage level 11,
// none from level 11 on, where the table enables no effect for the infinity lobby.
#include "stages/ingame_abstract/util/util_bg_abstract.h"

namespace vesk::stages::world::infinity_lobby {

class util_bg_effect : public ingame_abstract::util::util_bg_abstract {
 public:
  int refresh(int in_bg_type, int in_stage_lv, int in_excluded_type, bool in_is_boss_stage) override;
};

}  // namespace vesk::stages::world::infinity_lobby
