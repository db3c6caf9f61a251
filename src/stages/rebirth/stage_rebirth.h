#pragma once
// TODO: stand-in for the rebirth step: an empty stage that arrives and leaves; its screen,
// brain and contents are not built yet.
#include "stages/stage_stand_in.h"

namespace vesk::stages::rebirth {

class stage_rebirth : public stage_stand_in {
 public:
  static std::shared_ptr<stage_rebirth> create() { return platform::make_node<stage_rebirth>(); }

 protected:
  stage_rebirth() : stage_stand_in("stage_rebirth", 0.5) {}
};

}  // namespace vesk::stages::rebirth
