#pragma once
// The HUD layer of the trial (scene layer 14): the room dungeons' bars by the stored
// trial level (see ui_scene_replay_abstract). The icon row stands at y 160 to leave
// room for the material slot at (105, 100); no passive-skill icon. Above them the clear
// word and the phase word.
#include <memory>

#include "stages/ingame_abstract/scene/ui_scene_replay_abstract.h"

namespace vesk::stages::ingame_abstract::game_ui::word {
class result_clear;
}
namespace vesk::contents::equipment::ui::ring_pet_material {
class reward_slot_group;
}
namespace vesk::stages::dungeon_trial::game_ui::word {
class trial_phase;
}

namespace vesk::stages::dungeon_trial::scene {

class ui_scene : public ingame_abstract::scene::ui_scene_replay_abstract {
 public:
  static constexpr double INFO_ICON_POS_Y = 160;
  static constexpr double REWARD_SLOT_X = 105;
  static constexpr double REWARD_SLOT_Y = 100;
  static constexpr double CHARACTER_INFO_X = 104;

  static std::shared_ptr<ui_scene> create() { return platform::make_node<ui_scene>(); }
  ~ui_scene() override;

  // False before init; else the base reset (both words hidden), then the slot at 0.
  bool reset() override;
  // The base (the words only react to hiding); the slot fades in or hides with the rest.
  void set_visible_ui(bool in_visible) override;
  void dispose() override;

  ingame_abstract::game_ui::word::result_clear* result_clear() const { return result_clear_.get(); }
  game_ui::word::trial_phase* trial_phase() const { return trial_phase_.get(); }
  contents::equipment::ui::ring_pet_material::reward_slot_group* reward_slot() const { return reward_slot_.get(); }

 protected:
  ui_scene();
  void init() override;

 private:
  std::shared_ptr<ingame_abstract::game_ui::word::result_clear> result_clear_;
  std::shared_ptr<game_ui::word::trial_phase> trial_phase_;
  std::shared_ptr<contents::equipment::ui::ring_pet_material::reward_slot_group> reward_slot_;
};

}  // namespace vesk::stages::dungeon_trial::scene
