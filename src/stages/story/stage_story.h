#pragma once
// TODO: stand-in for the story comic stage: an empty stage that arrives and leaves; its screen,
// brain and contents are not built yet.
#include "stages/stage_stand_in.h"

namespace vesk::stages::story {

class stage_story : public stage_stand_in {
 public:
  static std::shared_ptr<stage_story> create() { return platform::make_node<stage_story>(); }

 protected:
  stage_story() : stage_stand_in("stage_story", 1) {}
};

}  // namespace vesk::stages::story
