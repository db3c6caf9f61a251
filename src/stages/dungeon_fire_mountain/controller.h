#pragma once
// The controller of the fire mountain: the act dungeons' controller with the fire mountain's drop and
// scenery utilities. Owned by its stage.
#include "stages/ingame_abstract/act_dungeon/controller_act_dungeon_abstract.h"

namespace vesk::stages::dungeon_fire_mountain {

class stage_dungeon_fire_mountain;

class controller : public ingame_abstract::act_dungeon::controller_act_dungeon_abstract {
 public:
  explicit controller(ingame_abstract::stage_ingame_abstract* in_stage) : controller_act_dungeon_abstract(in_stage) {}

  stage_dungeon_fire_mountain* stage_concrete() const;

 protected:
  void init_util_reward() override;
  void init_util_bg_manager() override;
};

}  // namespace vesk::stages::dungeon_fire_mountain
