/*
 * Builds the tower's start and clear words and writes their floor numbers. The start word reads
 * the current stage itself at each show, while the clear word shows what set_info last wrote, so
 * set_info has to come before its show.
 */
#include "stages/dungeon_infinity_tower/game_ui/floor_word.h"

#include <string>

#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "platform/display/text_field.h"

namespace vesk::stages::dungeon_infinity_tower::game_ui {

std::shared_ptr<game_start> game_start::create() {
  auto word = platform::make_node<game_start>();
  word->build();
  return word;
}

platform::rectangle game_start::get_bounds(const platform::display_object* in_target_space) const {
  return local_rect_bounds({0, 0, REPORT_WIDTH, REPORT_HEIGHT}, in_target_space);
}

bool game_start::show(double in_duration) {
  // When the base declines to show the word, its text stays as it was.
  if (!ui_sprite::show(in_duration)) return false;
  // A plain decimal number: no thousands separators here.
  const int floor = contents::dungeon::logic::dungeon_info_manager::getInstance().get_current_stage();
  if (txt_) txt_->set_text(std::to_string(floor) + "F");
  return true;
}

std::shared_ptr<result_clear> result_clear::create() {
  auto word = platform::make_node<result_clear>();
  word->build();
  return word;
}

bool result_clear::set_info(int in_floor) {
  if (in_floor < 1 || !txt_) return false;
  txt_->set_text(std::to_string(in_floor) + "F CLEAR");
  return true;
}

}  // namespace vesk::stages::dungeon_infinity_tower::game_ui
