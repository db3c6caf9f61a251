#pragma once
// Scene layer 14 of an act dungeon: the framework's HUD parts (icon row at y 160, no
// gold-buff slot) with the act dungeons' bottom bar and the dungeon character bar, the
// kind's slot row at (105, 100), then the FAIL, CLEAR and act words and the boss word.
// Built when it enters the tree; owned by its stage.
#include <memory>

#include "stages/ingame_abstract/scene/ui_scene_abstract.h"

namespace vesk::ui::common {
class ui_sprite;
}
namespace vesk::stages::ingame_abstract::game_ui::word {
class result_clear;
}
namespace vesk::stages::ingame_abstract::game_ui::dungeon_word {
class result_fail;
}
namespace vesk::stages::ingame_abstract::act_dungeon::game_ui::word {
class act;
}

namespace vesk::stages::ingame_abstract::act_dungeon::scene {

class act_ui_scene_abstract : public ingame_abstract::scene::ui_scene_abstract {
 public:
  static constexpr double INFO_ICON_POS_Y = 160;
  static constexpr double REWARD_SLOT_X = 105;
  static constexpr double REWARD_SLOT_Y = 100;
  static constexpr double REWARD_SLOT_FADE_S = 0.3;

  ~act_ui_scene_abstract() override;

  // False before the build; else the framework's parts and words, then the slot row
  // emptied.
  bool reset() override;
  // The framework's parts and words, then the slot row (fading over 0.3 s).
  void set_visible_ui(bool in_visible) override;
  void dispose() override;

  ingame_abstract::game_ui::word::result_clear* result_clear() const { return result_clear_.get(); }
  ingame_abstract::game_ui::dungeon_word::result_fail* result_fail() const { return result_fail_.get(); }
  game_ui::word::act* act() const { return act_.get(); }

 protected:
  act_ui_scene_abstract();
  void init() override;
  // The kind's slot row, made once in the build; emptied by reset.
  virtual std::shared_ptr<ui::common::ui_sprite> make_slot_row() = 0;
  virtual void reset_slot_row() = 0;

 private:
  std::shared_ptr<ui::common::ui_sprite> slot_row_;
  std::shared_ptr<ingame_abstract::game_ui::word::result_clear> result_clear_;
  std::shared_ptr<ingame_abstract::game_ui::dungeon_word::result_fail> result_fail_;
  std::shared_ptr<game_ui::word::act> act_;
};

}  // namespace vesk::stages::ingame_abstract::act_dungeon::scene
