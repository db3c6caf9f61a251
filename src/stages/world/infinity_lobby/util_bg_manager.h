#pragma once
// The infinity lobby's background chooser: the infinity lobby background and field with
// smoke, whatever the stage level; its effect follows the main dungeon's rule (none from
// level 11 on for this background). Made by the world stage when it builds the lobby and
// cleared with it; a cleared chooser refuses to refresh.
#include "stages/ingame_abstract/util/util_bg_manager_picked.h"

namespace vesk::stages::world::infinity_lobby {

class util_bg_manager : public ingame_abstract::util::util_bg_manager_picked {
 public:
  util_bg_manager();
  ~util_bg_manager() override;
};

}  // namespace vesk::stages::world::infinity_lobby
