#pragma once
// The HUD layer of the dragon hunt (scene layer 14). Its bars follow the stored hunt
// level read when the layer is built: on the first hunt (level below 2) the main
// dungeon's bottom bar and the level-up character bar, on replays the boss dungeon's bar
// and the dungeon character bar (skill mode only). Above them the clear word. A replay
// started inside the stage keeps the layer it was built with.
#include <memory>

#include "stages/ingame_abstract/scene/ui_scene_abstract.h"

namespace vesk::stages::ingame_abstract::game_ui::word {
class result_clear;
}

namespace vesk::stages::dungeon_dragon::scene {

class ui_scene : public ingame_abstract::scene::ui_scene_abstract {
 public:
  static std::shared_ptr<ui_scene> create() { return platform::make_node<ui_scene>(); }
  ~ui_scene() override;

  ingame_abstract::game_ui::word::result_clear* result_clear() const { return result_clear_.get(); }
  // Whether the layer was built with the replays' bars.
  bool is_replay_hud() const { return is_replay_hud_; }

 protected:
  ui_scene();
  void init() override;
  std::shared_ptr<ingame_abstract::game_ui::character_info_abstract> make_character_info() override;

 private:
  std::shared_ptr<ingame_abstract::game_ui::word::result_clear> result_clear_;
  bool is_replay_hud_ = false;
};

}  // namespace vesk::stages::dungeon_dragon::scene
