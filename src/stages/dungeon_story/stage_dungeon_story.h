#pragma once
// Stage 20, the main progression dungeon: the heroine and her party run from stage to
// stage of the progression by themselves. The stage places its scenery layers, makes
// its brain and controller and runs one battle frame.
// TODO: the dungeon's own scene layers and bottom HUD (decorations, UI layer with the
// words, skill bar, boss gauge); until they exist the stage holds the base scenery
// lists and its UI getters answer null.
#include <memory>

#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::dungeon_story {

class brain;
class game_data;

class stage_dungeon_story : public ingame_abstract::stage_ingame_abstract {
 public:
  stage_dungeon_story() : stage_ingame_abstract("stage_dungeon_story") {}
  static std::shared_ptr<stage_dungeon_story> create() { return platform::make_node<stage_dungeon_story>(); }

  // One battle frame: UI, both sides, bullets, background, background effects, camera.
  bool update_game(double in_elapsed, bool in_need_update_cooltime);
  bool update_bg(double in_elapsed) override;
  bool update_bg_effect(double in_elapsed) override;
  ingame_abstract::bg::bg_list_abstract* bg() const override { return bg_.get(); }
  ingame_abstract::bg_deco::bg_deco_list_abstract* bg_deco() const override { return bg_deco_.get(); }
  ingame_abstract::bg_effect::bg_effect_list_abstract* bg_effect() const override { return bg_effect_.get(); }
  ingame_abstract::field::field_list_abstract* field() const override { return field_.get(); }
  bool reset() override;
  void dispose() override;

  dungeon_story::brain* brain() const;
  dungeon_story::game_data* game_data() const;

 protected:
  void init() override;
  bool init_brain() override;
  bool init_controller() override;
  bool init_contents() override;
  bool check_complete_load() override;
  bool reset_rect_pos() override;

 private:
  std::shared_ptr<ingame_abstract::bg::bg_list_abstract> bg_;
  std::shared_ptr<ingame_abstract::bg_deco::bg_deco_list_abstract> bg_deco_;
  std::shared_ptr<ingame_abstract::bg_effect::bg_effect_list_abstract> bg_effect_;
  std::shared_ptr<ingame_abstract::field::field_list_abstract> field_;
};

}  // namespace vesk::stages::dungeon_story
