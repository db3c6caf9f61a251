/*
 * Builds one empty text box and fills it in at show time, so the same word can serve one stage
 * after another. The base class decides first whether the show is accepted; the camera mode and
 * the dungeon's current stage then choose the text.
 */
#include "stages/ingame_abstract/game_ui/word/game_start.h"

#include <string>

#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "platform/display/text_field.h"

namespace vesk::stages::ingame_abstract::game_ui::word {

namespace {
constexpr float BOX_W = 600;
constexpr float BOX_H = 100;
}  // namespace

std::shared_ptr<game_start> game_start::create() {
  auto word = platform::make_node<game_start>();
  word->build();
  return word;
}

void game_start::build() { build_text(BOX_W, BOX_H, ""); }

bool game_start::show(double in_duration) {
  if (!ui_sprite::show(in_duration)) return false;
  // Once dispose has dropped the text, an accepted show still reports true and only the wording is
  // skipped.
  if (!txt_) return true;
  // The camera mode alone picks the wording: in any other mode stage 12 reads "STAGE 12".
  if (common_lib::stage::stage_manager::getInstance().current_camera_mode() ==
      common_lib::stage::stage_camera_mode::enemy_stand) {
    txt_->set_text("START");
  } else {
    const int stage = contents::dungeon::logic::dungeon_info_manager::getInstance().get_current_stage();
    txt_->set_text("STAGE " + std::to_string(stage));
  }
  return true;
}

}  // namespace vesk::stages::ingame_abstract::game_ui::word
