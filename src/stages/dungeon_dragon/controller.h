#pragma once
// The controller of the dragon hunt: the dragon's reward maker and the dragon-room
// scenery chooser over what every dragon-room stage's controller does.
#include "stages/ingame_abstract/dragon_room/controller_dragon_room_abstract.h"

namespace vesk::stages::dungeon_dragon {

class stage_dungeon_dragon;

class controller : public ingame_abstract::dragon_room::controller_dragon_room_abstract {
 public:
  explicit controller(ingame_abstract::stage_ingame_abstract* in_stage) : controller_dragon_room_abstract(in_stage) {}

  stage_dungeon_dragon* stage_concrete() const;

 protected:
  void init_util_reward() override;
  void init_util_bg_manager() override;
};

}  // namespace vesk::stages::dungeon_dragon
