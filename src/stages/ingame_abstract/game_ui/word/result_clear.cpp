#include "stages/ingame_abstract/game_ui/word/result_clear.h"

#include "common_lib/font/font_finder.h"
#include "logic/enums.h"
#include "platform/display/text_field.h"

namespace vesk::stages::ingame_abstract::game_ui::word {

namespace {
constexpr float CLEAR_BOX_W = 243;
constexpr float CLEAR_BOX_H = 60;
constexpr float CLEAR_FONT_SIZE = 48;
constexpr float CLEAR_POS_Y = 300;
}  // namespace

std::shared_ptr<result_clear> result_clear::create() {
  auto word = platform::make_node<result_clear>();
  word->build();
  return word;
}

void result_clear::build() {
  txt_ = platform::text_field::create(CLEAR_BOX_W, CLEAR_BOX_H, "CLEAR",
                                      common_lib::font::font_finder::getInstance().yellow_font(), CLEAR_FONT_SIZE,
                                      0xFFFFFF);
  txt_->set_halign(platform::h_align::center);
  add_child(txt_);
  set_x(static_cast<float>((logic::enums::WIDTH - CLEAR_BOX_W) / 2));
  set_y(CLEAR_POS_Y);
}

void result_clear::set_visible_sprite(bool in_visible) {
  if (!in_visible) hide();
}

void result_clear::dispose() {
  txt_.reset();
  ui_sprite::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui::word
