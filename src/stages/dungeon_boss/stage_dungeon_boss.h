#pragma once
// Stage 27, the boss dungeon: an act dungeon whose five acts each bring one boss drawn
// at random, fought without a boss pause, every boss dropping its boss material, counted
// in the HUD's material slot row and granted when the run ends. It waits for its own
// atlas, whose "light" picture shines over the background (a missing atlas arrives as a
// loaded placeholder without the light), and always builds the front decoration layer.
// Made once at start-up; its contents are built on every entry and disposed when it is left.
#include <memory>

#include "stages/ingame_abstract/act_dungeon/stage_act_dungeon_abstract.h"

namespace vesk::stages::dungeon_boss {

class brain;
class game_data;
namespace scene {
class bg_deco_scene;
class ui_scene;
}  // namespace scene

class stage_dungeon_boss : public ingame_abstract::act_dungeon::stage_act_dungeon_abstract {
 public:
  static constexpr const char* DUNGEON_ATLAS = "boss_dungeon";
  static constexpr const char* DUNGEON_ATLAS_FOLDER = "ingame/boss_dungeon/";

  stage_dungeon_boss();
  static std::shared_ptr<stage_dungeon_boss> create() { return platform::make_node<stage_dungeon_boss>(); }
  ~stage_dungeon_boss() override;
  static const ingame_abstract::act_dungeon::act_dungeon_info& run_info();

  scene::bg_deco_scene* bg_deco_scene() const;
  scene::ui_scene* ui_scene() const;
  dungeon_boss::brain* brain() const;
  dungeon_boss::game_data* game_data() const;

  // One boss, newly drawn among the summonable bosses, at the act's level; false when
  // the act has no enemy to make.
  bool reserve_act_enemies(ingame_abstract::util::util_make_monster& in_maker,
                           const ingame_abstract::game_data_abstract& in_data) override;

 protected:
  void init_parts() override;
  // The boss dungeon's own sky decoration layer, with the atlas's light when the atlas
  // is in.
  void init_layer(layer in_place) override;
  std::shared_ptr<ingame_abstract::act_dungeon::scene::act_ui_scene_abstract> make_ui_scene() override;
  bool builds_deco_scene() const override { return true; }
};

}  // namespace vesk::stages::dungeon_boss
