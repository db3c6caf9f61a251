/*
 * Builds the word with its fixed text in a 243 x 60 box, which build_text centres; the text is not
 * touched again here.
 */
#include "stages/ingame_abstract/game_ui/word/result_clear.h"

namespace vesk::stages::ingame_abstract::game_ui::word {

namespace {
constexpr float CLEAR_BOX_W = 243;
constexpr float CLEAR_BOX_H = 60;
}  // namespace

std::shared_ptr<result_clear> result_clear::create() {
  auto word = platform::make_node<result_clear>();
  word->build_text(CLEAR_BOX_W, CLEAR_BOX_H, "CLEAR");
  return word;
}

}  // namespace vesk::stages::ingame_abstract::game_ui::word
