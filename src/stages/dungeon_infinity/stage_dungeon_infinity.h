#pragma once
// Stage 21, the infinity dungeon: the endless normal dungeon of 20 monsters a stage in
// two acts; a clear goes on to the next stage, a fail one stage back. The stage places
// its scenery and UI layers, makes its brain and controller and runs one battle frame.
// TODO: the main progression's own scene classes (background, decorations, front and
// bottom decoration with the skill background, field, UI layer with the words and the
// bottom HUD) replace the base lists and the bare UI layer once they are built; the
// decoration layers are missing until then and their getters answer null.
#include <memory>

#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::dungeon_infinity {

class brain;
class game_data;

class stage_dungeon_infinity : public ingame_abstract::stage_ingame_abstract {
 public:
  stage_dungeon_infinity() : stage_ingame_abstract("stage_dungeon_infinity") {}
  static std::shared_ptr<stage_dungeon_infinity> create() { return platform::make_node<stage_dungeon_infinity>(); }

  // One battle frame: UI, both sides, bullets, background, background effects, land.
  bool update_game(double in_elapsed, bool in_need_update_cooltime);
  bool update_ui_scene(double in_elapsed, bool in_need_update_cooltime) override;
  bool update_bg(double in_elapsed) override;
  bool update_bg_effect(double in_elapsed) override;
  ingame_abstract::bg::bg_list_abstract* bg() const override { return bg_.get(); }
  ingame_abstract::bg_deco::bg_deco_list_abstract* bg_deco() const override { return bg_deco_.get(); }
  ingame_abstract::bg_effect::bg_effect_list_abstract* bg_effect() const override { return bg_effect_.get(); }
  ingame_abstract::field::field_list_abstract* field() const override { return field_.get(); }
  bool reset() override;
  void dispose() override;

  dungeon_infinity::brain* brain() const;
  dungeon_infinity::game_data* game_data() const;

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

}  // namespace vesk::stages::dungeon_infinity
