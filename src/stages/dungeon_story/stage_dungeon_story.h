#pragma once
// Stage 20, the main progression dungeon: the heroine and her party run from stage to
// stage of the progression by themselves. Its scene layers, getters and battle frame
// are the normal dungeons' base; it makes its own brain and controller.
#include <memory>

#include "stages/ingame_abstract/dungeon_normal/stage_dungeon_normal_abstract.h"

namespace vesk::stages::dungeon_story {

class brain;
class game_data;

class stage_dungeon_story : public ingame_abstract::dungeon_normal::stage_dungeon_normal_abstract {
 public:
  stage_dungeon_story() : stage_dungeon_normal_abstract("stage_dungeon_story") {}
  static std::shared_ptr<stage_dungeon_story> create() { return platform::make_node<stage_dungeon_story>(); }

  dungeon_story::brain* brain() const;
  dungeon_story::game_data* game_data() const;

 protected:
  void init_parts() override;
};

}  // namespace vesk::stages::dungeon_story
