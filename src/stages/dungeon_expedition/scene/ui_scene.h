#pragma once
// The UI layer (scene layer 14) of the expedition stage: its bottom HUD with the
// expedition panel, the buff icons and menus, the dungeon portrait bar, the speed buff,
// the (empty) skill bar and the "CLEAR" word. Built when it enters the tree; owned by
// its stage.
#include <memory>

#include "stages/ingame_abstract/scene/ui_scene_abstract.h"

namespace vesk::stages::ingame_abstract::game_ui::word {
class result_clear;
}

namespace vesk::stages::dungeon_expedition::scene {

class ui_scene : public ingame_abstract::scene::ui_scene_abstract {
 public:
  static std::shared_ptr<ui_scene> create() { return platform::make_node<ui_scene>(); }
  ~ui_scene() override;

  ingame_abstract::game_ui::word::result_clear* result_clear() const { return result_clear_.get(); }

 protected:
  ui_scene() = default;
  void init() override;

 private:
  std::shared_ptr<ingame_abstract::game_ui::word::result_clear> result_clear_;
};

}  // namespace vesk::stages::dungeon_expedition::scene
