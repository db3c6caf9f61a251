#include "stages/ingame_abstract/pvp/scene/ui_scene.h"

#include <initializer_list>

#include "stages/ingame_abstract/game_ui/character_info_dungeon.h"
#include "stages/ingame_abstract/pvp/game_ui/hud/hud_btm.h"
#include "stages/ingame_abstract/pvp/game_ui/ready_count.h"
#include "stages/ingame_abstract/pvp/game_ui/ready_vs.h"
#include "stages/ingame_abstract/pvp/game_ui/word/enemy_appear.h"
#include "stages/ingame_abstract/pvp/game_ui/word/result_word.h"

namespace vesk::stages::ingame_abstract::pvp::scene {

namespace {
using banners = std::initializer_list<ui::common::ui_sprite*>;
}  // namespace

ui_scene::~ui_scene() = default;

std::shared_ptr<ingame_abstract::game_ui::character_info_abstract> ui_scene::make_character_info() {
  return ingame_abstract::game_ui::character_info_dungeon::create();
}

void ui_scene::init() {
  hud_btm_ = game_ui::hud::hud_btm::create();
  add_child(hud_btm_);
  init_skill_passive();
  (void)init_character_info();
  init_game_speed_buff();
  init_revival_time();
  init_skill();
  result_lose_ = game_ui::word::result_lose::create();
  add_child(result_lose_);
  result_win_ = game_ui::word::result_win::create();
  add_child(result_win_);
  enemy_appear_ = game_ui::word::enemy_appear::create();
  add_child(enemy_appear_);
  ready_vs_ = game_ui::ready_vs::create();
  add_child(ready_vs_);
  ready_count_ = game_ui::ready_count::create();
  add_child(ready_count_);
}

void ui_scene::set_visible_ui(bool in_visible) {
  if (!ready_count_) return;
  ui_scene_abstract::set_visible_ui(in_visible);
  for (auto* banner :
       banners{ready_vs_.get(), ready_count_.get(), enemy_appear_.get(), result_win_.get(), result_lose_.get()})
    banner->set_visible_sprite(in_visible);
}

bool ui_scene::reset() {
  if (!ready_count_) return false;
  ui_scene_abstract::reset();
  for (auto* banner :
       banners{ready_vs_.get(), ready_count_.get(), enemy_appear_.get(), result_win_.get(), result_lose_.get()})
    banner->hide();
  return true;
}

void ui_scene::dispose() {
  ready_vs_ = platform::dispose(ready_vs_);
  ready_count_ = platform::dispose(ready_count_);
  enemy_appear_ = platform::dispose(enemy_appear_);
  result_win_ = platform::dispose(result_win_);
  result_lose_ = platform::dispose(result_lose_);
  ui_scene_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::pvp::scene
