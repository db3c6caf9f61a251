#pragma once
// TODO: stand-in for the world lobby: an empty stage that arrives and leaves; its screen,
// brain and contents are not built yet.
#include "sound/sound_enum.h"
#include "stages/stage_stand_in.h"

namespace vesk::stages::world {

class stage_world : public stage_stand_in {
 public:
  static std::shared_ptr<stage_world> create() { return platform::make_node<stage_world>(); }

 protected:
  stage_world()
      : stage_stand_in("stage_world", 3, sound::sound_enum::BGM_OUTGAME2, sound::sound_enum::BGM_VOLUMN_OUTGAME2) {}
};

}  // namespace vesk::stages::world
