/*
 * Builds a word as wide as the screen with an outlined caption below it, both centred by their
 * alignment rather than by their position. Unlike the words that hide themselves after the
 * fade-in, it adds no hide of its own.
 */
#include "stages/ingame_abstract/game_ui/word/result_fail.h"

#include "common_lib/font/font_finder.h"
#include "logic/enums.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/text_field.h"

namespace vesk::stages::ingame_abstract::game_ui::word {

namespace {
constexpr float FAIL_TEXT_H = 60;
constexpr float CAPTION_Y = 90;
constexpr float CAPTION_H = 30;
constexpr float CAPTION_SIZE = 20;
}  // namespace

std::shared_ptr<result_fail> result_fail::create() {
  auto word = platform::make_node<result_fail>();
  word->build();
  return word;
}

void result_fail::build() {
  const auto width = static_cast<float>(logic::enums::WIDTH);
  build_text(width, FAIL_TEXT_H, "FAIL");
  // The text spans the whole screen.
  set_x(0);
  txt_caption_ = platform::text_field::create(
      width, CAPTION_H, logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::STAGE_FAIL),
      common_lib::font::font_finder::getInstance().normal_font(), CAPTION_SIZE, 0xFFFFFF);
  txt_caption_->set_halign(platform::h_align::center);
  txt_caption_->set_outline(2, 0x000000);
  // The caption is a child, so this is measured from the word's own y of 300: it lands at 390,
  // leaving 30 free below the 60 high text box.
  txt_caption_->set_y(CAPTION_Y);
  add_child(txt_caption_);
}

void result_fail::dispose() {
  txt_caption_.reset();
  word_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui::word
