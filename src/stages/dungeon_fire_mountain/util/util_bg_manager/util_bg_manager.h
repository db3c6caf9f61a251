#pragma once
// The fire mountain's scenery chooser: background 305 on every refresh; at a change of
// level the main dungeon's decoration, effect and weather pickers (which give no
// decoration, no effect and rain below level 11) and field 500, each leaving out the
// type now shown. Made with the stage's controller, cleared with it.
#include "stages/ingame_abstract/util/util_bg_manager_picked.h"

namespace vesk::stages::dungeon_fire_mountain::util::util_bg_manager {

// The background picker: always 305 (the fire mountain background).
class util_bg : public ingame_abstract::util::util_bg_fixed {
 public:
  util_bg();
};

// The field picker: always 500 (the fire mountain field).
class util_bg_field : public ingame_abstract::util::util_bg_fixed {
 public:
  util_bg_field();
};

class util_bg_manager : public ingame_abstract::util::util_bg_manager_picked {
 public:
  void init() override;
};

}  // namespace vesk::stages::dungeon_fire_mountain::util::util_bg_manager
