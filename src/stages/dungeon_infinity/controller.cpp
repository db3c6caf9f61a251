/*
 * Binds the normal dungeons' controller to this stage through a checked cast and a review
 * condition read from the dungeon records.
 */
#include "stages/dungeon_infinity/controller.h"

#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "stages/dungeon_infinity/stage_dungeon_infinity.h"

namespace vesk::stages::dungeon_infinity {

// Null when the controller's stage is of another class.
stage_dungeon_infinity* controller::stage_concrete() const { return dynamic_cast<stage_dungeon_infinity*>(stage()); }

void controller::set_visible_ui(bool in_visible, bool in_during_game) {
  show_ui_scene_stopping_fades(in_visible, in_during_game);
}

bool controller::is_review_due() const {
  return contents::dungeon::logic::dungeon_info_manager::getInstance().get_current_stage() >= 1;
}

}  // namespace vesk::stages::dungeon_infinity
