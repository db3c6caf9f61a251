#pragma once
// The stage every act dungeon derives from (the fire mountain, the boss dungeon): five
// acts in a row on one background and field. Besides the game atlases it waits for the
// kind's dungeon atlas (a missing one arrives as a loaded placeholder), builds the
// background, sky decoration (the main dungeon's unless the kind has its own),
// background effect, field, UI (the kind's), bottom decoration and front decoration
// layers, and runs the shared act states of act_dungeon/state. A kind gives its run info,
// its UI layer, the enemies of an act, its brain and its controller. Made once at
// start-up; its contents are built on every entry and disposed when it is left.
#include <memory>

#include "stages/ingame_abstract/act_dungeon/act_dungeon_enum.h"
#include "stages/ingame_abstract/stage_dungeon_abstract.h"

namespace vesk::stages::ingame_abstract::util {
class util_make_monster;
}

namespace vesk::stages::ingame_abstract::act_dungeon {

namespace scene {
class act_ui_scene_abstract;
}

class stage_act_dungeon_abstract : public stage_dungeon_abstract {
 public:
  ~stage_act_dungeon_abstract() override;

  const act_dungeon_info& info() const { return info_; }

  scene::act_ui_scene_abstract* act_ui_scene() const;

  // Clears in_maker and reserves the current act's enemies on it; false when the act has
  // nothing to make.
  virtual bool reserve_act_enemies(ingame_abstract::util::util_make_monster& in_maker,
                                   const ingame_abstract::game_data_abstract& in_data) = 0;

 protected:
  // Sky band from y 230, ground band from y 400, the camera pass on the frame time, the
  // expedition's background clock stopped once the run has started.
  stage_act_dungeon_abstract(const char* in_name, const char* in_atlas, const char* in_atlas_folder,
                             const act_dungeon_info& in_info);

  // The game atlases and the dungeon atlas at the same time (the base waits for both).
  bool init_atlas() override;
  std::shared_ptr<ingame_abstract::scene::ui_scene_abstract> make_ui_layer() override;
  // The front decoration layer only when builds_deco_scene says so.
  void init_layer(layer in_place) override;

  // The kind's UI layer.
  virtual std::shared_ptr<scene::act_ui_scene_abstract> make_ui_scene() = 0;
  // Whether the front decoration layer is built; by default once the dungeon atlas is in.
  virtual bool builds_deco_scene() const { return is_loaded_dungeon_atlas(); }

 private:
  const char* atlas_name_;
  const char* atlas_folder_;
  act_dungeon_info info_;
};

}  // namespace vesk::stages::ingame_abstract::act_dungeon
