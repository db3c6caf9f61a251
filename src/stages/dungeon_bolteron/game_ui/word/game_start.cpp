/*
 * Builds the climb's start word and, on each show that the base accepts, writes the giant's name
 * and the recorded level into it.
 */
#include "stages/dungeon_bolteron/game_ui/word/game_start.h"

#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/display/text_field.h"

namespace vesk::stages::dungeon_bolteron::game_ui::word {

std::shared_ptr<game_start> game_start::create() {
  auto word = platform::make_node<game_start>();
  word->build();
  return word;
}

std::string game_start::caption(int in_level) {
  return logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::MONSTER_BIG_BOLTERON_GIANT) + " " +
         obj::unit::stat::stat_manager::getInstance().str_level(in_level);
}

bool game_start::show(double in_duration) {
  if (!ui_sprite::show(in_duration)) return false;
  // The level comes from the dungeon records at this moment, so the current stage must be set
  // before the word is shown.
  if (txt())
    txt()->set_text(caption(contents::dungeon::logic::dungeon_info_manager::getInstance().get_current_stage()));
  return true;
}

}  // namespace vesk::stages::dungeon_bolteron::game_ui::word
