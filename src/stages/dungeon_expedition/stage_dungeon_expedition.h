#pragma once
// The expedition stage (one object each for the stage ids 28, 29, 30 and 32): the pet
// party of the watched expedition dungeon fights that dungeon's saved boss live on a
// fixed background, on automatic and without the heroine; the boss's death clears the
// expedition, and the stage writes the boss's live hp back when it saves. It never fails.
// Its layers are made when the basic assets have loaded and disposed with the stage.
#include <memory>

#include "stages/ingame_abstract/stage_dungeon_abstract.h"

namespace vesk::stages::dungeon_expedition {

class brain;
class game_data;
namespace scene {
class bg_deco_scene;
class ui_scene;
}  // namespace scene

class stage_dungeon_expedition : public ingame_abstract::stage_dungeon_abstract {
 public:
  static std::shared_ptr<stage_dungeon_expedition> create() { return platform::make_node<stage_dungeon_expedition>(); }

  scene::ui_scene* expedition_ui_scene() const;
  scene::bg_deco_scene* expedition_bg_deco_scene() const;
  dungeon_expedition::brain* brain() const;
  dungeon_expedition::game_data* game_data() const;

 protected:
  // Sky band minimum y 280, ground band minimum y 450; the background stays; the
  // expedition timer restarted at its 60 s once the battle has started.
  stage_dungeon_expedition();
  void init_parts() override;
  std::shared_ptr<ingame_abstract::scene::ui_scene_abstract> make_ui_layer() override;
  // The expedition's own sky decoration layer.
  void init_layer(layer in_place) override;
};

}  // namespace vesk::stages::dungeon_expedition
