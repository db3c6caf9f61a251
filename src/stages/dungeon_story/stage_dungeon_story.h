#pragma once
// TODO: stand-in for the main progression battle: an empty stage that arrives and leaves; its screen,
// brain and contents are not built yet.
#include "stages/stage_stand_in.h"

namespace vesk::stages::dungeon_story {

class stage_dungeon_story : public stage_stand_in {
 public:
  static std::shared_ptr<stage_dungeon_story> create() { return platform::make_node<stage_dungeon_story>(); }

 protected:
  stage_dungeon_story() : stage_stand_in("stage_dungeon_story", 1) {}
};

}  // namespace vesk::stages::dungeon_story
