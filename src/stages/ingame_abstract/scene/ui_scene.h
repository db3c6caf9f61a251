#pragma once
// The battle UI layer (scene layer 14) of the main and infinity dungeons: the base's
// HUD parts with this dungeon's bottom HUD, and the four words (start, next stage,
// clear, fail). Built when it enters the tree; owned by its stage.
#include <memory>

#include "stages/ingame_abstract/scene/ui_scene_abstract.h"

namespace vesk::stages::ingame_abstract::game_ui::word {
class game_start;
class next_stage;
class result_clear;
class result_fail;
}  // namespace vesk::stages::ingame_abstract::game_ui::word

namespace vesk::stages::ingame_abstract::scene {

class ui_scene : public ingame_abstract::scene::ui_scene_abstract {
 public:
  static std::shared_ptr<ui_scene> create() { return platform::make_node<ui_scene>(); }
  ~ui_scene() override;

  game_ui::word::result_clear* result_clear() const { return result_clear_.get(); }
  game_ui::word::result_fail* result_fail() const { return result_fail_.get(); }
  game_ui::word::game_start* game_start() const { return game_start_.get(); }
  game_ui::word::next_stage* next_stage() const { return next_stage_.get(); }

 protected:
  ui_scene();
  void init() override;
  // The bottom HUD; a dungeon with its own bar makes it here.
  virtual std::shared_ptr<game_ui::hud::hud_btm_abstract> make_hud_btm();
  // The start word; a dungeon with its own caption makes it here.
  virtual std::shared_ptr<game_ui::word::game_start> make_game_start();
  // The main dungeon's own parts: the gold level-up slot, the bar's level-up dark layer,
  // the revival countdown, the next-stage word and the boss word. A dungeon without them
  // answers false (its layer then has no next-stage word).
  virtual bool has_main_dungeon_parts() const { return true; }

 private:
  std::shared_ptr<game_ui::word::result_clear> result_clear_;
  std::shared_ptr<game_ui::word::result_fail> result_fail_;
  std::shared_ptr<game_ui::word::game_start> game_start_;
  std::shared_ptr<game_ui::word::next_stage> next_stage_;
};

}  // namespace vesk::stages::ingame_abstract::scene
