#pragma once
// Stage 34, the arena's battle stage: the player's PvP side fights the side of another
// player whose save document the matching loaded into the opponent copies. A fixed
// background with smoke and no field, the PvP bottom bar and banners, a brain of eleven
// states (intro, the opponent's arrival, versus banner, count-down, a fight of at most
// 300 game seconds, win or loss) and the one report of the result. Made once at
// start-up; its contents are built on every entry and disposed when it is left, which
// reports a fight not yet reported as a loss.
#include <cstdint>
#include <memory>

#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::ingame_abstract::scene {
class bg_scene;
class field_scene;
class deco_btm_scene;
class deco_scene;
}  // namespace vesk::stages::ingame_abstract::scene

namespace vesk::stages::dungeon_pvp {

class brain;
class game_data;
namespace scene {
class ui_scene;
}

class stage_dungeon_pvp : public ingame_abstract::stage_ingame_abstract {
 public:
  stage_dungeon_pvp() : stage_ingame_abstract("stage_dungeon_pvp") {}
  static std::shared_ptr<stage_dungeon_pvp> create() { return platform::make_node<stage_dungeon_pvp>(); }
  ~stage_dungeon_pvp() override;

  // The battle frame, on game seconds: UI, both sides (with their cooldowns when asked),
  // bullets, background and background effects. False without a controller.
  bool update_game(double in_elapsed, bool in_need_update_cooltime);
  bool update_ui_scene(double in_elapsed, bool in_need_update_cooltime) override;
  // The report of the fight: 1 a win, 0 a loss. False when no opponent is held (the
  // fight was reported already); else the end goes to the server and the opponent's
  // record and copies are cleared, so a fight is reported at most once.
  bool send_result(int32_t in_result);
  // Nothing before the scenes exist; else the framework's reset, then the banners hidden
  // and the decoration layers reset.
  bool reset() override;
  void dispose() override;
  std::shared_ptr<ingame_abstract::game_ui::boss_gauge> init_boss_gauge() override;

  ingame_abstract::bg::bg_list_abstract* bg() const override;
  ingame_abstract::field::field_list_abstract* field() const override;
  obj::effect::ui::skill_bg_effect::skill_bg_effect* skill_bg_effect() const override;

  dungeon_pvp::game_data* game_data() const;
  dungeon_pvp::brain* brain() const;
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
  // The opponent's global buffs from the opponent copies, the framework's start, then
  // the expedition's background clock stops.
  bool reset_after_show() override;

 private:
  std::shared_ptr<ingame_abstract::scene::bg_scene> bg_scene_;
  std::shared_ptr<ingame_abstract::scene::field_scene> field_scene_;
  std::shared_ptr<scene::ui_scene> ui_scene_;
  std::shared_ptr<ingame_abstract::scene::deco_btm_scene> deco_btm_scene_;
  std::shared_ptr<ingame_abstract::scene::deco_scene> deco_scene_;
};

}  // namespace vesk::stages::dungeon_pvp
