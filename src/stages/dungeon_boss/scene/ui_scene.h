#pragma once
// Scene layer 14 of the boss dungeon: the framework's HUD parts (icon row at y 160, no
// gold-buff slot) with the boss dungeon's bottom bar and the dungeon character bar, the
// boss material slot row at (105, 100) (a slot per material as it first drops), then
// the FAIL, CLEAR and act words and the boss word. Built when it enters the tree; owned by its stage.
#include <memory>

#include "stages/ingame_abstract/scene/ui_scene_abstract.h"

namespace vesk::contents::material::ui::reward_slot {
class reward_slot_group;
}
namespace vesk::stages::ingame_abstract::game_ui::word {
class result_clear;
}
namespace vesk::stages::ingame_abstract::game_ui::dungeon_word {
class result_fail;
}
namespace vesk::stages::dungeon_boss::game_ui::word {
class act;
}

namespace vesk::stages::dungeon_boss::scene {

class ui_scene : public ingame_abstract::scene::ui_scene_abstract {
 public:
  static constexpr double INFO_ICON_POS_Y = 160;
  static constexpr double REWARD_SLOT_X = 105;
  static constexpr double REWARD_SLOT_Y = 100;
  static constexpr double REWARD_SLOT_FADE_S = 0.3;

  static std::shared_ptr<ui_scene> create() { return platform::make_node<ui_scene>(); }
  ~ui_scene() override;

  // False before the words exist; else the framework's parts, the three words hidden
  // and the material slot row emptied.
  bool reset() override;
  // The framework's parts, then the words (which only react to false) and the slot row
  // (fading over 0.3 s).
  void set_visible_ui(bool in_visible) override;
  void dispose() override;

  ingame_abstract::game_ui::word::result_clear* result_clear() const { return result_clear_.get(); }
  ingame_abstract::game_ui::dungeon_word::result_fail* result_fail() const { return result_fail_.get(); }
  game_ui::word::act* act() const { return act_.get(); }
  contents::material::ui::reward_slot::reward_slot_group* material_slot() const { return reward_slot_.get(); }

 protected:
  ui_scene();
  void init() override;
  std::shared_ptr<ingame_abstract::game_ui::character_info_abstract> make_character_info() override;

 private:
  std::shared_ptr<contents::material::ui::reward_slot::reward_slot_group> reward_slot_;
  std::shared_ptr<ingame_abstract::game_ui::word::result_clear> result_clear_;
  std::shared_ptr<ingame_abstract::game_ui::dungeon_word::result_fail> result_fail_;
  std::shared_ptr<game_ui::word::act> act_;
};

}  // namespace vesk::stages::dungeon_boss::scene
