/*
 * Chooses between two sets of bars for a dungeon layer from the stored level of the dungeon. The
 * choice is made once, in init_hud_btm_by_level, and kept in is_replay_hud_, which
 * init_character_info_by_level reads; so the bottom bar must be made first.
 */
#include "stages/ingame_abstract/scene/ui_scene_replay_abstract.h"

#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "stages/ingame_abstract/act_dungeon/game_ui/hud/hud_btm.h"
#include "stages/ingame_abstract/game_ui/character_info_abstract.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm.h"

namespace vesk::stages::ingame_abstract::scene {

namespace {
// Level 1 or lower still gets the first-play bars; level 2 is the first to get the replay bars.
constexpr int REPLAY_LEVEL_MIN = 2;
}  // namespace

ui_scene_replay_abstract::ui_scene_replay_abstract(double in_info_icon_pos_y) : ui_scene_abstract(in_info_icon_pos_y) {}

ui_scene_replay_abstract::~ui_scene_replay_abstract() = default;

void ui_scene_replay_abstract::init_hud_btm_by_level(int in_dungeon_id) {
  is_replay_hud_ = contents::dungeon::logic::dungeon_info_manager::getInstance().get_current_stage(in_dungeon_id) >=
                   REPLAY_LEVEL_MIN;
  if (is_replay_hud_)
    hud_btm_ = act_dungeon::game_ui::hud::hud_btm::create();
  else
    hud_btm_ = game_ui::hud::hud_btm::create();
  add_child(hud_btm_);
}

// Called before init_hud_btm_by_level, this would see the flag's initial false and make the
// first-play bar.
void ui_scene_replay_abstract::init_character_info_by_level(double in_x, double in_y) {
  if (is_replay_hud_) {
    init_dungeon_character_info(in_x, in_y);
  } else if (auto bar = init_character_info(in_x, in_y)) {
    bar->init_img_dark();
  }
}

}  // namespace vesk::stages::ingame_abstract::scene
