#include "stages/ingame_abstract/game_ui/dungeon_word/result_fail.h"

#include "common_lib/font/font_finder.h"
#include "logic/enums.h"
#include "platform/display/text_field.h"

namespace vesk::stages::ingame_abstract::game_ui::dungeon_word {

std::shared_ptr<result_fail> result_fail::create() {
  auto word = platform::make_node<result_fail>();
  word->build();
  return word;
}

void result_fail::build() {
  txt_ = platform::text_field::create(static_cast<float>(logic::enums::WIDTH), BOX_H, "FAIL",
                                      common_lib::font::font_finder::getInstance().yellow_font(), FONT_SIZE, 0xFFFFFF);
  txt_->set_halign(platform::h_align::center);
  add_child(txt_);
  set_x(0);
  set_y(POS_Y);
  set_visible(false);
}

void result_fail::set_visible_sprite(bool in_visible) {
  if (!in_visible) hide();
}

void result_fail::dispose() {
  txt_.reset();
  ui_sprite::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui::dungeon_word
