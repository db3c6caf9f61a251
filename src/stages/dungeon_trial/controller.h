#pragma once
// The controller of the trial: the material reward maker and the trial-room scenery
// chooser over what every dragon-room stage's controller does (the thunder settles its
// own outcome, as it is not the fight state); nothing of the player's side revives during
// the thunder.
#include "stages/ingame_abstract/dragon_room/controller_dragon_room_abstract.h"

namespace vesk::stages::dungeon_trial {

class stage_dungeon_trial;

class controller : public ingame_abstract::dragon_room::controller_dragon_room_abstract {
 public:
  explicit controller(ingame_abstract::stage_ingame_abstract* in_stage) : controller_dragon_room_abstract(in_stage) {}

  // False during the thunder (state 9), true otherwise.
  bool is_revival_enable_state() const override;
  stage_dungeon_trial* stage_concrete() const;

 protected:
  void init_util_reward() override;
  void init_util_bg_manager() override;
};

}  // namespace vesk::stages::dungeon_trial
