#pragma once
// TODO: stand-in for the trial battle: an empty stage that arrives and leaves; its screen,
// brain and contents are not built yet.
#include "stages/stage_stand_in.h"

namespace vesk::stages::dungeon_trial {

class stage_dungeon_trial : public stage_stand_in {
 public:
  static std::shared_ptr<stage_dungeon_trial> create() { return platform::make_node<stage_dungeon_trial>(); }

 protected:
  stage_dungeon_trial() : stage_stand_in("stage_dungeon_trial", 1) {}
};

}  // namespace vesk::stages::dungeon_trial
