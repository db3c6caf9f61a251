/*
 * Builds one outlined line of text and fills it with the phase name of an act. create() returns it
 * hidden and with empty text, so set_info() has to run before the word is shown. When the show
 * tween completes, onCompleteShowTween() calls hide(), so no caller has to take the word down.
 */
#include "stages/dungeon_trial/game_ui/word/trial_phase.h"

#include "common_lib/font/font_finder.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "logic/enums.h"
#include "platform/display/text_field.h"

namespace vesk::stages::dungeon_trial::game_ui::word {

std::shared_ptr<trial_phase> trial_phase::create() {
  auto word = platform::make_node<trial_phase>();
  word->build();
  return word;
}

void trial_phase::build() {
  txt_ = platform::text_field::create(static_cast<float>(BOX_W), static_cast<float>(BOX_H), "",
                                      common_lib::font::font_finder::getInstance().normal_font(),
                                      static_cast<float>(FONT_SIZE), 0xFFFFFF);
  txt_->set_halign(platform::h_align::center);
  txt_->set_valign(platform::v_align::center);
  txt_->set_outline(2, 0x000000);
  add_child(txt_);
  // This centres the box on the screen; the alignments above centre the text inside the box.
  set_x(static_cast<float>((logic::enums::WIDTH - BOX_W) / 2));
  set_y(static_cast<float>(POS_Y));
  set_visible(false);
}

// The result is true even when there is no text field to write to.
bool trial_phase::set_info(int in_act) {
  if (txt_) txt_->set_text(contents::dungeon::logic::dungeon_manager::getInstance().str_trial_phase(in_act));
  return true;
}

void trial_phase::set_visible_sprite(bool in_visible) {
  if (!in_visible) hide();
}

void trial_phase::dispose() {
  txt_.reset();
  ui_sprite::dispose();
}

}  // namespace vesk::stages::dungeon_trial::game_ui::word
