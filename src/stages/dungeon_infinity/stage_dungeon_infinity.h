#pragma once
// Stage 21, the infinity dungeon: the endless normal dungeon of 20 monsters a stage in
// two acts; a clear goes on to the next stage, a fail one stage back. It places the
// main progression's scene layers as the normal dungeons' base does and makes its own
// brain and controller.
#include <memory>

#include "stages/ingame_abstract/dungeon_normal/stage_dungeon_normal_abstract.h"

namespace vesk::stages::dungeon_infinity {

class brain;
class game_data;

class stage_dungeon_infinity : public ingame_abstract::dungeon_normal::stage_dungeon_normal_abstract {
 public:
  stage_dungeon_infinity() : stage_dungeon_normal_abstract("stage_dungeon_infinity") {}
  static std::shared_ptr<stage_dungeon_infinity> create() { return platform::make_node<stage_dungeon_infinity>(); }

  dungeon_infinity::brain* brain() const;
  dungeon_infinity::game_data* game_data() const;

 protected:
  void init_parts() override;
};

}  // namespace vesk::stages::dungeon_infinity
