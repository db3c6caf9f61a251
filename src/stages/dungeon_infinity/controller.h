#pragma once
// The controller of the infinity dungeon: the normal dungeons' controller, with the
// review prompt due at the first start with a current stage of 1 or more. It makes no
// tutorial util, so tutorial state changes reach nothing in this stage.
#include "stages/ingame_abstract/dungeon_normal/controller_dungeon_normal_abstract.h"

namespace vesk::stages::dungeon_infinity {

class stage_dungeon_infinity;

class controller : public ingame_abstract::dungeon_normal::controller_dungeon_normal_abstract {
 public:
  explicit controller(ingame_abstract::stage_ingame_abstract* in_stage)
      : controller_dungeon_normal_abstract(in_stage) {}

  stage_dungeon_infinity* stage_concrete() const;

 protected:
  bool is_review_due() const override;
};

}  // namespace vesk::stages::dungeon_infinity
