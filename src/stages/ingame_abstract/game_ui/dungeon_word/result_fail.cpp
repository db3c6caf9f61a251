/*
 * Builds the word in a text box as wide as logic::enums::WIDTH and starts it at x 0, so text
 * centred in the box is centred on the screen.
 */
#include "stages/ingame_abstract/game_ui/dungeon_word/result_fail.h"

#include "logic/enums.h"

namespace vesk::stages::ingame_abstract::game_ui::dungeon_word {

std::shared_ptr<result_fail> result_fail::create() {
  auto word = platform::make_node<result_fail>();
  word->build_text(static_cast<float>(logic::enums::WIDTH), BOX_H, "FAIL");
  // The text spans the whole screen.
  word->set_x(0);
  return word;
}

}  // namespace vesk::stages::ingame_abstract::game_ui::dungeon_word
