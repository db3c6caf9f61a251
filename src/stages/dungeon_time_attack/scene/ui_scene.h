#pragma once
// Scene layer 14 of the time attack: its bottom bar, the buff-doll and period-goods
// icons, the dungeon character bar (no heroine slot in this stage), the speed-buff widget
// and the start word ("START"). No heroine skill bar, passive-skill, rebirth-buff or
// animal icons, gold slot, revival timer, boss word or result words. Built when it
// enters the tree; owned by its stage.
#include <memory>

#include "stages/ingame_abstract/scene/ui_scene_abstract.h"

namespace vesk::stages::ingame_abstract::game_ui::word {
class game_start;
}
namespace vesk::stages::dungeon_time_attack::game_ui::hud {
class hud_btm;
}

namespace vesk::stages::dungeon_time_attack::scene {

class ui_scene : public ingame_abstract::scene::ui_scene_abstract {
 public:
  static std::shared_ptr<ui_scene> create() { return platform::make_node<ui_scene>(); }
  ~ui_scene() override;

  ingame_abstract::game_ui::word::game_start* game_start() const { return game_start_.get(); }
  game_ui::hud::hud_btm* hud_btm_time_attack() const;

  ui_scene();

 protected:
  void init() override;

 private:
  std::shared_ptr<ingame_abstract::game_ui::word::game_start> game_start_;
};

}  // namespace vesk::stages::dungeon_time_attack::scene
