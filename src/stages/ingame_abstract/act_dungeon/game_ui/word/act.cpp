#include "stages/ingame_abstract/act_dungeon/game_ui/word/act.h"

#include <string>

#include "platform/display/text_field.h"

namespace vesk::stages::ingame_abstract::act_dungeon::game_ui::word {

std::shared_ptr<act> act::create() {
  auto word = platform::make_node<act>();
  word->build_text(BOX_W, BOX_H, "");
  return word;
}

bool act::set_info(int in_act) {
  if (in_act < 1 || !txt_) return false;
  // A fixed word of the battle, not a text of the table.
  txt_->set_text("ACT " + std::to_string(in_act));
  return true;
}

}  // namespace vesk::stages::ingame_abstract::act_dungeon::game_ui::word
