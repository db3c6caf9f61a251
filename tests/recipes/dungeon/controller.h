#pragma once
// The controller of the side-dungeon recipe's stage: the stage base's controller for a run with
// no scenery of its own to wait for, so that a run starts as soon as the stage has loaded, and
// which shows and hides the stage's UI layer (the base's switch does nothing).
#include "stages/ingame_abstract/controller_abstract.h"

namespace vesk::test::recipes::dungeon {

class controller : public stages::ingame_abstract::controller_abstract {
 public:
  explicit controller(stages::ingame_abstract::stage_ingame_abstract* in_stage) : controller_abstract(in_stage) {}
  void set_visible_ui(bool in_visible, bool in_during_game) override { show_ui_scene(in_visible, in_during_game); }

 protected:
  bool check_enable_start(int) override { return true; }
};

}  // namespace vesk::test::recipes::dungeon
