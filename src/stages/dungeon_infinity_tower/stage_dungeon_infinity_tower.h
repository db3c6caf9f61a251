#pragma once
// Stage 24, the infinity tower: a climb of numbered floors stacked one above the other,
// each floor one battle of ten enemies. Besides the game atlases it waits for the
// tower atlas; it stacks four floor backgrounds and four floor fields (two of them in
// front of the characters), has a fixed light at the right edge, a reduced bottom bar
// and the floor words. Made once at start-up; its contents are built on every entry and
// disposed when it is left.
#include <memory>

#include "stages/ingame_abstract/stage_dungeon_abstract.h"

namespace vesk::stages::dungeon_infinity_tower {

class brain;
class game_data;
namespace bg {
class bg_list;
}
namespace field {
class field_list;
}
namespace scene {
class bg_scene;
class field_scene;
class deco_scene;
class ui_scene;
}  // namespace scene

class stage_dungeon_infinity_tower : public ingame_abstract::stage_dungeon_abstract {
 public:
  static constexpr const char* TOWER_ATLAS = "infinity_tower";
  static constexpr const char* TOWER_ATLAS_FOLDER = "ingame/infinity_tower/";

  // The main dungeon's sky decoration and background effect layers beside its own
  // background, field and light layers.
  stage_dungeon_infinity_tower()
      : stage_dungeon_abstract("stage_dungeon_infinity_tower", {.layers = {.bg_deco = true, .bg_effect = true}}) {}
  static std::shared_ptr<stage_dungeon_infinity_tower> create() {
    return platform::make_node<stage_dungeon_infinity_tower>();
  }
  ~stage_dungeon_infinity_tower() override;

  dungeon_infinity_tower::bg::bg_list* bg_list() const;
  dungeon_infinity_tower::field::field_list* field_list() const;
  scene::bg_scene* bg_scene() const;
  scene::ui_scene* ui_scene() const;
  // The light layer; null without the tower atlas.
  scene::deco_scene* deco_scene() const;
  dungeon_infinity_tower::brain* brain() const;
  dungeon_infinity_tower::game_data* game_data() const;
  bool is_loaded_tower_atlas() const { return is_loaded_dungeon_atlas(); }

 protected:
  // The game atlases and the tower atlas at the same time (the base waits for both).
  bool init_atlas() override;
  void init_parts() override;
  std::shared_ptr<ingame_abstract::scene::ui_scene_abstract> make_ui_layer() override;
  // The tower's background and field, and its light once the tower atlas is in.
  void init_layer(layer in_place) override;
};

}  // namespace vesk::stages::dungeon_infinity_tower
