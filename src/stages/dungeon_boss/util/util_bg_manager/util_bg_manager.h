#pragma once
// The boss dungeon's scenery chooser: five pickers of its own with fixed answers,
// whatever level and current type they are given: background 306, field 600, no
// decoration (-1), no effect (0) and smoke (3). The background is picked on every
// refresh, the other four at a change of level. Made with the stage's controller,
// cleared with it.
#include "stages/ingame_abstract/util/util_bg_manager_picked.h"

namespace vesk::stages::dungeon_boss::util::util_bg_manager {

using ingame_abstract::util::util_bg_fixed;

// 306, the boss dungeon background.
class util_bg : public util_bg_fixed {
 public:
  util_bg();
};
// 600, the boss dungeon field.
class util_bg_field : public util_bg_fixed {
 public:
  util_bg_field();
};
// -1: no decoration.
class util_bg_deco : public util_bg_fixed {
 public:
  util_bg_deco() : util_bg_fixed(-1) {}
};
// 0: no background effect.
class util_bg_effect : public util_bg_fixed {
 public:
  util_bg_effect() : util_bg_fixed(0) {}
};
// 3: smoke, which only the back weather container receives.
class util_bg_particle : public util_bg_fixed {
 public:
  util_bg_particle() : util_bg_fixed(3) {}
};

class util_bg_manager : public ingame_abstract::util::util_bg_manager_picked {
 public:
  void init() override;
};

}  // namespace vesk::stages::dungeon_boss::util::util_bg_manager
