#pragma once
// TODO: stand-in for the dragon hunt battle: an empty stage that arrives and leaves; its screen,
// brain and contents are not built yet. The opening scene's battle, which the party
// cannot win, is lost at once: the stage leaves for the lobby, where the scene goes on.
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "stages/stage_stand_in.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::stages::dungeon_dragon {

class stage_dungeon_dragon : public stage_stand_in {
 public:
  static std::shared_ptr<stage_dungeon_dragon> create() { return platform::make_node<stage_dungeon_dragon>(); }

 protected:
  stage_dungeon_dragon() : stage_stand_in("stage_dungeon_dragon", 1) {}
  void on_arrive() override {
    if (logic::services::tutorial().is_playing(tutorial::tutorial_enum::TYPE_INTRO)) leave();
  }
};

}  // namespace vesk::stages::dungeon_dragon
