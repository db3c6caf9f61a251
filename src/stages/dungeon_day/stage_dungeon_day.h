#pragma once
// TODO: stand-in for the placeholder battle stage: an empty stage that arrives and leaves; its screen,
// brain and contents are not built yet.
#include "stages/stage_stand_in.h"

namespace vesk::stages::dungeon_day {

class stage_dungeon_day : public stage_stand_in {
 public:
  static std::shared_ptr<stage_dungeon_day> create() { return platform::make_node<stage_dungeon_day>(); }

 protected:
  stage_dungeon_day() : stage_stand_in("stage_dungeon_day", 1) {}
};

}  // namespace vesk::stages::dungeon_day
