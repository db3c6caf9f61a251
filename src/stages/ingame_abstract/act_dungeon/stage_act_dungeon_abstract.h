#pragma once
// The stage every act dungeon derives from (the fire mountain, the boss dungeon): five
// acts in a row on one background and field. Besides the game atlases it waits for the
// kind's dungeon atlas (a missing one arrives as a loaded placeholder), builds the
// background, background decoration (the kind's), background effect, field, UI (the
// kind's), bottom decoration and front decoration layers, and runs the shared act states
// of act_dungeon/state. A kind gives its run info, its background decoration layer, its
// UI layer, the enemies of an act, its brain and its controller. Made once at start-up;
// its contents are built on every entry and disposed when it is left.
#include <memory>

#include "stages/ingame_abstract/act_dungeon/act_dungeon_enum.h"
#include "stages/ingame_abstract/stage_dungeon_abstract.h"

namespace vesk::stages::ingame_abstract::util {
class util_make_monster;
}
namespace vesk::stages::ingame_abstract::scene {
class bg_scene;
class bg_effect_scene;
class field_scene;
class deco_btm_scene;
class deco_scene;
}  // namespace vesk::stages::ingame_abstract::scene

namespace vesk::stages::ingame_abstract::act_dungeon {

namespace scene {
class act_ui_scene_abstract;
}

class stage_act_dungeon_abstract : public stage_dungeon_abstract {
 public:
  ~stage_act_dungeon_abstract() override;

  const act_dungeon_info& info() const { return info_; }

  // Nothing before the layers exist; else the framework's reset, then the background
  // decoration, UI, front decoration and bottom decoration layers.
  bool reset() override;
  void dispose() override;

  ingame_abstract::bg::bg_list_abstract* bg() const override;
  ingame_abstract::bg_effect::bg_effect_list_abstract* bg_effect() const override;
  ingame_abstract::field::field_list_abstract* field() const override;
  obj::effect::ui::skill_bg_effect::skill_bg_effect* skill_bg_effect() const override;

  ingame_abstract::scene::bg_scene* bg_scene() const { return bg_scene_.get(); }
  ingame_abstract::scene::bg_effect_scene* bg_effect_scene() const { return bg_effect_scene_.get(); }
  scene::act_ui_scene_abstract* act_ui_scene() const { return ui_scene_.get(); }
  ingame_abstract::scene::deco_btm_scene* deco_btm_scene() const { return deco_btm_scene_.get(); }
  ingame_abstract::scene::deco_scene* deco_scene() const { return deco_scene_.get(); }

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
  bool init_contents() override;

  // The kind's background decoration layer: made and added at its place in the build,
  // reset with the stage, disposed with it.
  virtual void init_bg_deco_scene() = 0;
  virtual void reset_bg_deco_scene() = 0;
  virtual void dispose_bg_deco_scene() = 0;
  // The kind's UI layer.
  virtual std::shared_ptr<scene::act_ui_scene_abstract> make_ui_scene() = 0;
  // Whether the front decoration layer is built; by default once the dungeon atlas is in.
  virtual bool builds_deco_scene() const { return is_loaded_dungeon_atlas(); }

 private:
  const char* atlas_name_;
  const char* atlas_folder_;
  act_dungeon_info info_;
  std::shared_ptr<ingame_abstract::scene::bg_scene> bg_scene_;
  std::shared_ptr<ingame_abstract::scene::bg_effect_scene> bg_effect_scene_;
  std::shared_ptr<ingame_abstract::scene::field_scene> field_scene_;
  std::shared_ptr<scene::act_ui_scene_abstract> ui_scene_;
  std::shared_ptr<ingame_abstract::scene::deco_btm_scene> deco_btm_scene_;
  std::shared_ptr<ingame_abstract::scene::deco_scene> deco_scene_;
};

}  // namespace vesk::stages::ingame_abstract::act_dungeon
