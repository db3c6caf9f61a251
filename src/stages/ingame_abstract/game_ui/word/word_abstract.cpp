/*
 * Gives the battle words their common text box, placement and teardown. A derived class calls
 * build_text once while it is being created; a second call would add another text child, with txt_
 * following only the newest.
 */
#include "stages/ingame_abstract/game_ui/word/word_abstract.h"

#include "common_lib/font/font_finder.h"
#include "logic/enums.h"
#include "platform/display/text_field.h"

namespace vesk::stages::ingame_abstract::game_ui::word {

void word_abstract::build_text(float in_width, float in_height, const std::string& in_text) {
  txt_ = platform::text_field::create(in_width, in_height, in_text,
                                      common_lib::font::font_finder::getInstance().yellow_font(), FONT_SIZE, 0xFFFFFF);
  txt_->set_halign(platform::h_align::center);
  add_child(txt_);
  // Half of the width left over goes on each side, so a box as wide as the screen gets x 0.
  set_x(static_cast<float>((logic::enums::WIDTH - in_width) / 2));
  set_y(POS_Y);
}

void word_abstract::set_visible_sprite(bool in_visible) {
  if (!in_visible) hide();
}

void word_abstract::dispose() {
  txt_.reset();
  ui_sprite::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui::word
