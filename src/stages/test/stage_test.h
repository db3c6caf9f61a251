#pragma once
// TODO: stand-in for the developer battle bench: an empty stage that arrives and leaves; its screen,
// brain and contents are not built yet.
#include "stages/stage_stand_in.h"

namespace vesk::stages::test {

class stage_test : public stage_stand_in {
 public:
  static std::shared_ptr<stage_test> create() { return platform::make_node<stage_test>(); }

 protected:
  stage_test() : stage_stand_in("stage_test", 1) {}
};

}  // namespace vesk::stages::test
