#include "stages/ingame_abstract/act_dungeon/game_ui/word/act.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/enums.h"
#include "platform/display/text_field.h"

namespace vesk::stages::ingame_abstract::act_dungeon::game_ui::word {

std::shared_ptr<act> act::create() {
  auto word = platform::make_node<act>();
  word->build();
  return word;
}

void act::build() {
  txt_ = platform::text_field::create(BOX_W, BOX_H, "", common_lib::font::font_finder::getInstance().yellow_font(),
                                      FONT_SIZE, 0xFFFFFF);
  txt_->set_halign(platform::h_align::center);
  add_child(txt_);
  set_x(static_cast<float>((logic::enums::WIDTH - BOX_W) / 2));
  set_y(POS_Y);
  set_visible(false);
}

bool act::set_info(int in_act) {
  if (in_act < 1 || !txt_) return false;
  // A fixed word of the battle, not a text of the table.
  txt_->set_text("ACT " + std::to_string(in_act));
  return true;
}

void act::set_visible_sprite(bool in_visible) {
  if (!in_visible) hide();
}

void act::dispose() {
  txt_.reset();
  ui_sprite::dispose();
}

}  // namespace vesk::stages::ingame_abstract::act_dungeon::game_ui::word
