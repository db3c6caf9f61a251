#pragma once
// Stage 35, the PvP tower's battle stage: the arena fight of stage 34 against the held
// opponent's loaded copies, with the same background, bar, banners and eleven states,
// that tells the server nothing: no start request (no entry is spent), no report, no
// result popup; the opponent stays loaded and the stage stays on its result word until
// the player leaves with the back button. It uses the player's current loadout and the
// opponent's set 0, and of the opponent's global buffs only the part its units bring.
// Registered at start-up; no game type leads to it, so nothing shows it today.
#include <cstdint>
#include <memory>

#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::ingame_abstract::scene {
class bg_scene;
class field_scene;
class deco_btm_scene;
class deco_scene;
}  // namespace vesk::stages::ingame_abstract::scene

namespace vesk::stages::dungeon_pvp_tower {

class brain;
class game_data;
namespace scene {
class ui_scene;
}

class stage_dungeon_pvp_tower : public ingame_abstract::stage_ingame_abstract {
 public:
  stage_dungeon_pvp_tower() : stage_ingame_abstract("stage_dungeon_pvp_tower") {}
  static std::shared_ptr<stage_dungeon_pvp_tower> create() { return platform::make_node<stage_dungeon_pvp_tower>(); }
  ~stage_dungeon_pvp_tower() override;

  // The battle frame, on game seconds: UI, both sides (with their cooldowns when asked),
  // bullets, background and background effects. False without a controller.
  bool update_game(double in_elapsed, bool in_need_update_cooltime);
  bool update_ui_scene(double in_elapsed, bool in_need_update_cooltime) override;
  // The report of the fight: nothing is reported from the tower. True.
  bool send_result(int32_t in_result);
  // Nothing before the scenes exist; else the framework's reset, then the banners hidden
  // and the decoration layers reset.
  bool reset() override;
  void dispose() override;
  std::shared_ptr<ingame_abstract::game_ui::boss_gauge> init_boss_gauge() override;

  ingame_abstract::bg::bg_list_abstract* bg() const override;
  ingame_abstract::field::field_list_abstract* field() const override;
  obj::effect::ui::skill_bg_effect::skill_bg_effect* skill_bg_effect() const override;

  dungeon_pvp_tower::game_data* game_data() const;
  dungeon_pvp_tower::brain* brain() const;
  ingame_abstract::scene::bg_scene* bg_scene() const { return bg_scene_.get(); }
  scene::ui_scene* ui_scene() const { return ui_scene_.get(); }
  ingame_abstract::scene::deco_btm_scene* deco_btm_scene() const { return deco_btm_scene_.get(); }
  ingame_abstract::scene::deco_scene* deco_scene() const { return deco_scene_.get(); }

 protected:
  void init() override;
  bool init_contents() override;
  bool init_brain() override;
  bool init_controller() override;
  bool check_complete_load() override;
  // Sky band from y 230, ground band from y 400.
  bool reset_rect_pos() override;
  // The framework's start, then the expedition's background clock stops. The opponent's
  // buffs of its records are built for stage 34 alone, so none are rebuilt here.
  bool reset_after_show() override;

 private:
  std::shared_ptr<ingame_abstract::scene::bg_scene> bg_scene_;
  std::shared_ptr<ingame_abstract::scene::field_scene> field_scene_;
  std::shared_ptr<scene::ui_scene> ui_scene_;
  std::shared_ptr<ingame_abstract::scene::deco_btm_scene> deco_btm_scene_;
  std::shared_ptr<ingame_abstract::scene::deco_scene> deco_scene_;
};

}  // namespace vesk::stages::dungeon_pvp_tower
