#pragma once
// TODO: stand-in for the purchase wait: an empty stage that arrives and leaves; its screen,
// brain and contents are not built yet.
#include "stages/stage_stand_in.h"

namespace vesk::stages::purchase_ing {

class stage_purchase_ing : public stage_stand_in {
 public:
  static std::shared_ptr<stage_purchase_ing> create() { return platform::make_node<stage_purchase_ing>(); }

 protected:
  stage_purchase_ing() : stage_stand_in("stage_purchase_ing", 1) {}
};

}  // namespace vesk::stages::purchase_ing
