#pragma once
// The stage of the side-dungeon recipe: a dungeon on the stage base with the base's UI layer
// holding a battle bar of its own, its own brain and controller, and none of the main dungeon's
// scene layers. Its stage id is
// this program's ID_DUNGEON_RECIPE.
#include <memory>

#include "stages/ingame_abstract/stage_dungeon_abstract.h"

namespace vesk::test::recipes::dungeon {

class stage_dungeon_recipe : public stages::ingame_abstract::stage_dungeon_abstract {
 public:
  static std::shared_ptr<stage_dungeon_recipe> create();

 protected:
  stage_dungeon_recipe();
  std::shared_ptr<stages::ingame_abstract::scene::ui_scene_abstract> make_ui_layer() override;
  void init_parts() override;
};

}  // namespace vesk::test::recipes::dungeon
