#pragma once
// Stage 25, the fire mountain: an act dungeon whose five acts bring fixed monsters on
// one fire-mountain background and field, the fifth with a boss and its pause; every
// act's last kill drops ingredients, counted in the HUD's ingredient slot row and
// granted when the run ends. It waits for the infinity tower's atlas, which it never
// draws. Made once at start-up; its contents are built on every entry and disposed
// when it is left.
#include <memory>

#include "stages/ingame_abstract/act_dungeon/stage_act_dungeon_abstract.h"

namespace vesk::stages::dungeon_fire_mountain {

class brain;
class game_data;
namespace scene {
class ui_scene;
}

class stage_dungeon_fire_mountain : public ingame_abstract::act_dungeon::stage_act_dungeon_abstract {
 public:
  static constexpr const char* DUNGEON_ATLAS = "infinity_tower";
  static constexpr const char* DUNGEON_ATLAS_FOLDER = "ingame/infinity_tower/";

  stage_dungeon_fire_mountain();
  static std::shared_ptr<stage_dungeon_fire_mountain> create() {
    return platform::make_node<stage_dungeon_fire_mountain>();
  }
  ~stage_dungeon_fire_mountain() override;
  static const ingame_abstract::act_dungeon::act_dungeon_info& run_info();

  scene::ui_scene* ui_scene() const;
  dungeon_fire_mountain::brain* brain() const;
  dungeon_fire_mountain::game_data* game_data() const;

  // The current act's monsters at the act's level, act 5's boss first.
  bool reserve_act_enemies(ingame_abstract::util::util_make_monster& in_maker,
                           const ingame_abstract::game_data_abstract& in_data) override;

 protected:
  void init_parts() override;
  std::shared_ptr<ingame_abstract::act_dungeon::scene::act_ui_scene_abstract> make_ui_scene() override;
};

}  // namespace vesk::stages::dungeon_fire_mountain
