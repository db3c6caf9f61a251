/*
 * Fills the arena's UI layer from back to front, since children added later are drawn over earlier
 * ones.
 */
#include "stages/ingame_abstract/pvp/scene/ui_scene.h"

#include "stages/ingame_abstract/pvp/game_ui/hud/hud_btm.h"
#include "stages/ingame_abstract/pvp/game_ui/ready_count.h"
#include "stages/ingame_abstract/pvp/game_ui/ready_vs.h"
#include "stages/ingame_abstract/pvp/game_ui/word/enemy_appear.h"
#include "stages/ingame_abstract/pvp/game_ui/word/result_word.h"

namespace vesk::stages::ingame_abstract::pvp::scene {

ui_scene::~ui_scene() = default;

void ui_scene::init() {
  hud_btm_ = game_ui::hud::hud_btm::create();
  add_child(hud_btm_);
  init_skill_passive();
  (void)init_dungeon_character_info();
  init_game_speed_buff();
  init_revival_time();
  init_skill();
  // Each banner is held by its typed member, which the getters hand out, and is also given to the
  // base through add_word. Reordering these calls changes which banner covers which.
  result_lose_ = game_ui::word::result_lose::create();
  add_word(result_lose_);
  result_win_ = game_ui::word::result_win::create();
  add_word(result_win_);
  enemy_appear_ = game_ui::word::enemy_appear::create();
  add_word(enemy_appear_);
  ready_vs_ = game_ui::ready_vs::create();
  add_word(ready_vs_);
  ready_count_ = game_ui::ready_count::create();
  add_word(ready_count_);
}

}  // namespace vesk::stages::ingame_abstract::pvp::scene
