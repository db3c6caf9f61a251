#pragma once
// The controller of the main progression dungeon: the normal dungeons' controller,
// with the main progression's tutorials and the review prompt due from stage 205 on.
#include "stages/ingame_abstract/dungeon_normal/controller_dungeon_normal_abstract.h"

namespace vesk::stages::dungeon_story {

class stage_dungeon_story;

class controller : public ingame_abstract::dungeon_normal::controller_dungeon_normal_abstract {
 public:
  explicit controller(ingame_abstract::stage_ingame_abstract* in_stage)
      : controller_dungeon_normal_abstract(in_stage) {}

  stage_dungeon_story* stage_concrete() const;

 protected:
  void init_util_tuto() override;
  // On the first start at stage 205 or later of dungeon 20.
  bool is_review_due() const override;
};

}  // namespace vesk::stages::dungeon_story
