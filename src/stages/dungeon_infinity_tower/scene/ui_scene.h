#pragma once
// Scene layer 14 of the tower: the framework's HUD parts with the tower's bottom bar and
// the dungeon character bar, then the three floor words. No gold-slot icon and no
// next-stage word. Built when it enters the tree; owned by its stage.
#include <memory>

#include "stages/ingame_abstract/scene/ui_scene_abstract.h"

namespace vesk::stages::dungeon_infinity_tower::game_ui {
class game_start;
class result_clear;
}  // namespace vesk::stages::dungeon_infinity_tower::game_ui
namespace vesk::stages::ingame_abstract::game_ui::dungeon_word {
class result_fail;
}

namespace vesk::stages::dungeon_infinity_tower::scene {

class ui_scene : public ingame_abstract::scene::ui_scene_abstract {
 public:
  static std::shared_ptr<ui_scene> create() { return platform::make_node<ui_scene>(); }
  ~ui_scene() override;

  game_ui::result_clear* result_clear() const { return result_clear_.get(); }
  ingame_abstract::game_ui::dungeon_word::result_fail* result_fail() const { return result_fail_.get(); }
  game_ui::game_start* game_start() const { return game_start_.get(); }

 protected:
  ui_scene();
  void init() override;

 private:
  std::shared_ptr<game_ui::result_clear> result_clear_;
  std::shared_ptr<ingame_abstract::game_ui::dungeon_word::result_fail> result_fail_;
  std::shared_ptr<game_ui::game_start> game_start_;
};

}  // namespace vesk::stages::dungeon_infinity_tower::scene
