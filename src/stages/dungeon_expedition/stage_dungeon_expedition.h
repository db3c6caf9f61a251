#pragma once
// The expedition stage (one object each for the stage ids 28, 29, 30 and 32): the pet
// party of the watched expedition dungeon fights that dungeon's saved boss live on a
// fixed background, on automatic and without the heroine; the boss's death clears the
// expedition, and the stage writes the boss's live hp back when it saves. It never fails.
// Its layers are made when the basic assets have loaded and disposed with the stage.
#include <memory>

#include "stages/ingame_abstract/stage_dungeon_abstract.h"

namespace vesk::stages::ingame_abstract::scene {
class bg_scene;
class deco_btm_scene;
class deco_scene;
}  // namespace vesk::stages::ingame_abstract::scene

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

  bool reset() override;
  void dispose() override;

  ingame_abstract::bg::bg_list_abstract* bg() const override;
  ingame_abstract::bg_deco::bg_deco_list_abstract* bg_deco() const override;
  obj::effect::ui::skill_bg_effect::skill_bg_effect* skill_bg_effect() const override;

  scene::ui_scene* expedition_ui_scene() const { return ui_scene_.get(); }
  scene::bg_deco_scene* expedition_bg_deco_scene() const { return bg_deco_scene_.get(); }
  dungeon_expedition::brain* brain() const;
  dungeon_expedition::game_data* game_data() const;

 protected:
  // Sky band minimum y 280, ground band minimum y 450; the background stays; the
  // expedition timer restarted at its 60 s once the battle has started.
  stage_dungeon_expedition();
  bool init_contents() override;
  bool init_brain() override;
  bool init_controller() override;

 private:
  std::shared_ptr<ingame_abstract::scene::bg_scene> bg_scene_;
  std::shared_ptr<scene::bg_deco_scene> bg_deco_scene_;
  std::shared_ptr<scene::ui_scene> ui_scene_;
  std::shared_ptr<ingame_abstract::scene::deco_btm_scene> deco_btm_scene_;
  std::shared_ptr<ingame_abstract::scene::deco_scene> deco_scene_;
};

}  // namespace vesk::stages::dungeon_expedition
