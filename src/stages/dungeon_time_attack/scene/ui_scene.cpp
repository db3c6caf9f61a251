/*
 * Assembles the time attack's UI layer. init stores the concrete bottom bar in the base's member
 * and then runs the base's builders for the other parts; hud_btm_time_attack casts that member
 * back and gives null while it is unset.
 */
#include "stages/dungeon_time_attack/scene/ui_scene.h"

#include "stages/dungeon_time_attack/game_ui/hud/hud_btm.h"
#include "stages/ingame_abstract/game_ui/word/game_start.h"

namespace vesk::stages::dungeon_time_attack::scene {

ui_scene::ui_scene() : ui_scene_abstract(DEFAULT_INFO_ICON_POS_Y) {}
ui_scene::~ui_scene() = default;

void ui_scene::init() {
  hud_btm_ = game_ui::hud::hud_btm::create();
  add_child(hud_btm_);
  init_buff_doll();
  init_menu_goods_period();
  init_dungeon_character_info();
  init_game_speed_buff();
  game_start_ = ingame_abstract::game_ui::word::game_start::create();
  add_word(game_start_);
}

game_ui::hud::hud_btm* ui_scene::hud_btm_time_attack() const { return dynamic_cast<game_ui::hud::hud_btm*>(hud_btm()); }

}  // namespace vesk::stages::dungeon_time_attack::scene
