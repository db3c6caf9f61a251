#pragma once
// The HUD layer of the dragon hunt (scene layer 14): the room dungeons' bars by the
// stored hunt level (see ui_scene_replay_abstract), and above them the clear word.
#include <memory>

#include "stages/ingame_abstract/scene/ui_scene_replay_abstract.h"

namespace vesk::stages::ingame_abstract::game_ui::word {
class result_clear;
}

namespace vesk::stages::dungeon_dragon::scene {

class ui_scene : public ingame_abstract::scene::ui_scene_replay_abstract {
 public:
  static std::shared_ptr<ui_scene> create() { return platform::make_node<ui_scene>(); }
  ~ui_scene() override;

  ingame_abstract::game_ui::word::result_clear* result_clear() const { return result_clear_.get(); }

 protected:
  ui_scene();
  void init() override;

 private:
  std::shared_ptr<ingame_abstract::game_ui::word::result_clear> result_clear_;
};

}  // namespace vesk::stages::dungeon_dragon::scene
