#pragma once
// Stage 27, the boss dungeon: five acts in a row, each against one boss drawn at random,
// every boss dropping its boss material, counted in the HUD's material slot row and
// granted when the run ends. Besides the game atlases it waits for its own atlas, whose
// "light" picture shines over the background (a missing atlas arrives as a loaded
// placeholder without the light). Made once at start-up; its contents are built on
// every entry and disposed when it is left.
#include <memory>

#include "platform/core/owner_token.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::platform {
class texture_atlas;
}
namespace vesk::stages::ingame_abstract::scene {
class bg_scene;
class bg_effect_scene;
class field_scene;
class deco_btm_scene;
class deco_scene;
}  // namespace vesk::stages::ingame_abstract::scene

namespace vesk::stages::dungeon_boss {

class brain;
class game_data;
namespace scene {
class bg_deco_scene;
class ui_scene;
}  // namespace scene

class stage_dungeon_boss : public ingame_abstract::stage_ingame_abstract {
 public:
  static constexpr const char* DUNGEON_ATLAS = "boss_dungeon";
  static constexpr const char* DUNGEON_ATLAS_FOLDER = "ingame/boss_dungeon/";

  stage_dungeon_boss() : stage_ingame_abstract("stage_dungeon_boss") {}
  static std::shared_ptr<stage_dungeon_boss> create() { return platform::make_node<stage_dungeon_boss>(); }
  ~stage_dungeon_boss() override;

  // UI, both sides, bullets, background, background effects, then the camera pass.
  bool update_game(double in_elapsed, bool in_need_update_cooltime);
  bool update_ui_scene(double in_elapsed, bool in_need_update_cooltime) override;
  bool update_bg(double in_elapsed) override;
  bool update_bg_effect(double in_elapsed) override;
  // Nothing before the layers exist; else the framework's reset, then the background
  // decoration, UI, front decoration and bottom decoration layers.
  bool reset() override;
  void dispose() override;

  ingame_abstract::bg::bg_list_abstract* bg() const override;
  ingame_abstract::bg_deco::bg_deco_list_abstract* bg_deco() const override;
  ingame_abstract::bg_effect::bg_effect_list_abstract* bg_effect() const override;
  ingame_abstract::field::field_list_abstract* field() const override;
  obj::effect::ui::skill_bg_effect::skill_bg_effect* skill_bg_effect() const override;

  ingame_abstract::scene::bg_scene* bg_scene() const { return bg_scene_.get(); }
  scene::bg_deco_scene* bg_deco_scene() const { return bg_deco_scene_.get(); }
  ingame_abstract::scene::bg_effect_scene* bg_effect_scene() const { return bg_effect_scene_.get(); }
  scene::ui_scene* ui_scene() const { return ui_scene_.get(); }
  ingame_abstract::scene::deco_btm_scene* deco_btm_scene() const { return deco_btm_scene_.get(); }
  ingame_abstract::scene::deco_scene* deco_scene() const { return deco_scene_.get(); }
  dungeon_boss::brain* brain() const;
  dungeon_boss::game_data* game_data() const;
  bool is_loaded_dungeon_atlas() const { return loaded_dungeon_atlas_; }

 protected:
  void init() override;
  // The game atlases and the dungeon atlas at the same time.
  bool init_atlas() override;
  // False until the dungeon atlas is in; then the framework's step.
  bool check_complete_load_atlas() override;
  bool init_contents() override;
  bool check_complete_load() override;
  bool init_brain() override;
  bool init_controller() override;
  bool reset_rect_pos() override;
  // The framework's steps, then the expedition's background timer stops.
  bool reset_after_show() override;

 private:
  void on_dungeon_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  std::shared_ptr<ingame_abstract::scene::bg_scene> bg_scene_;
  std::shared_ptr<scene::bg_deco_scene> bg_deco_scene_;
  std::shared_ptr<ingame_abstract::scene::bg_effect_scene> bg_effect_scene_;
  std::shared_ptr<ingame_abstract::scene::field_scene> field_scene_;
  std::shared_ptr<scene::ui_scene> ui_scene_;
  std::shared_ptr<ingame_abstract::scene::deco_btm_scene> deco_btm_scene_;
  std::shared_ptr<ingame_abstract::scene::deco_scene> deco_scene_;
  std::shared_ptr<platform::texture_atlas> dungeon_atlas_;
  bool loaded_dungeon_atlas_ = false;
  // Ties the atlas answer to this visit's request.
  platform::owner_token atlas_token_;
};

}  // namespace vesk::stages::dungeon_boss
