#pragma once
// The controller of the boss dungeon: the act dungeons' controller with the boss dungeon's drop and
// scenery utilities. Owned by its stage.
#include "stages/ingame_abstract/act_dungeon/controller_act_dungeon_abstract.h"

namespace vesk::stages::dungeon_boss {

class stage_dungeon_boss;

class controller : public ingame_abstract::act_dungeon::controller_act_dungeon_abstract {
 public:
  explicit controller(ingame_abstract::stage_ingame_abstract* in_stage) : controller_act_dungeon_abstract(in_stage) {}

  stage_dungeon_boss* stage_concrete() const;

 protected:
  void init_util_reward() override;
  void init_util_bg_manager() override;
};

}  // namespace vesk::stages::dungeon_boss
