/*
 * Builds the win and lose banners from one shared layout; they differ only in their text keys and
 * colour. Each create makes the node and then calls build, which looks up both texts once, so they
 * are not translated again later. A finished word stays hidden until show.
 */
#include "stages/ingame_abstract/pvp/game_ui/word/result_word.h"

#include "common_lib/font/font_finder.h"
#include "logic/enums.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/text_field.h"

namespace vesk::stages::ingame_abstract::pvp::game_ui::word {

void result_word::build(const char* in_title_key, const char* in_result_key, uint32_t in_rgb) {
  const auto& texts = logic::lang::lang_manager::getInstance();
  const auto& font = common_lib::font::font_finder::getInstance();
  const auto width = static_cast<float>(logic::enums::WIDTH);
  txt_title_ = platform::text_field::create(width, TITLE_H, texts.get_text_using_str(in_title_key), font.normal_font(),
                                            TITLE_FONT_SIZE, in_rgb);
  txt_title_->set_halign(platform::h_align::center);
  add_child(txt_title_);
  // Two lookups are nested: for a win, the text of WIN is filled into the PVP_RESULT pattern.
  txt_line_ = platform::text_field::create(width, LINE_H,
                                           logic::lang::lang_manager::fill(texts.get_text_using_str("PVP_RESULT"),
                                                                           {texts.get_text_using_str(in_result_key)}),
                                           font.normal_font(), LINE_FONT_SIZE, in_rgb);
  txt_line_->set_halign(platform::h_align::center);
  // The line starts where the title's box ends, at 110, so it follows a change of TITLE_H.
  txt_line_->set_y(TITLE_H);
  add_child(txt_line_);
  set_y(POS_Y);
  set_visible(false);
}

// Only the end of a fade-in triggers the automatic hide, so a word made visible without show would
// have nothing to take it away again.
void result_word::set_visible_sprite(bool in_visible) {
  if (!in_visible) hide();
}

void result_word::dispose() {
  txt_title_.reset();
  txt_line_.reset();
  ui_sprite::dispose();
}

std::shared_ptr<result_win> result_win::create() {
  auto word = platform::make_node<result_win>();
  word->build("YOU_WIN", "WIN", COLOR);
  return word;
}

std::shared_ptr<result_lose> result_lose::create() {
  auto word = platform::make_node<result_lose>();
  word->build("YOU_LOSE", "LOSE", COLOR);
  return word;
}

}  // namespace vesk::stages::ingame_abstract::pvp::game_ui::word
