/*
 * Supplies the one shared notes object and its hooks, whose parameters are unnamed because their
 * bodies read none of them.
 */
#include "contents/game_note/logic/game_note_manager.h"

namespace vesk::contents::game_note::logic {

game_note_manager& game_note_manager::getInstance() {
  // Created on the first call; the language guarantees a single initialisation even when threads
  // race to it.
  static game_note_manager instance;
  return instance;
}

bool game_note_manager::show_note(const std::string&, const std::string&) const { return false; }
bool game_note_manager::my_unit_dead(int, int) const { return false; }
bool game_note_manager::enemy_unit_dead(int, int) const { return false; }
bool game_note_manager::skill_use(const obj::unit::unit*, const ::vesk::obj::unit::skill_record::skill_data*) const {
  return false;
}
bool game_note_manager::gold_take(double) const { return false; }
bool game_note_manager::revival(const obj::unit::unit*) const { return false; }

}  // namespace vesk::contents::game_note::logic
