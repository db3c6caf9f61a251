#pragma once
// Stage 26, the trial: three phases in one run (a horde, a black thunder to survive, up
// to two bosses beside the dragon) at the trial level (the current stage of dungeon 26's
// record, 1 to 6), in the dragon room with the trial decoration (planet and onlooker) as
// its own layer and the trial's HUD. Built on every entry, disposed on leaving; runs
// follow one another through "event_next_stage".
#include <memory>

#include "stages/ingame_abstract/dragon_room/stage_dragon_room_abstract.h"

namespace vesk::stages::dungeon_trial {

class brain;
class game_data;
namespace scene {
class bg_deco_scene;
class ui_scene;
}  // namespace scene

class stage_dungeon_trial : public ingame_abstract::dragon_room::stage_dragon_room_abstract {
 public:
  static constexpr double SKY_POS_Y_MIN = 280;
  static constexpr double GROUND_POS_Y_MIN = 450;

  static std::shared_ptr<stage_dungeon_trial> create() { return platform::make_node<stage_dungeon_trial>(); }
  stage_dungeon_trial();
  ~stage_dungeon_trial() override;

  dungeon_trial::brain* brain() const;
  dungeon_trial::game_data* game_data() const;
  scene::bg_deco_scene* bg_deco_scene() const;
  scene::ui_scene* ui_scene() const;

 protected:
  void init_parts() override;
  std::shared_ptr<ingame_abstract::scene::ui_scene_abstract> make_ui_layer() override;
  // The trial decoration layer, right above the background.
  void init_layer(layer in_place) override;
};

}  // namespace vesk::stages::dungeon_trial
