/*
 * Fills the base class's index table with fixed pairs, which get_mission_index() then looks up by
 * monster.
 */
#include "contents/mission/logic/converter/converter_monster_mission_manager.h"

namespace vesk::contents::mission::logic::converter {

converter_monster_mission_manager& converter_monster_mission_manager::getInstance() {
  static converter_monster_mission_manager instance;
  return instance;
}

// Runs from the constructor, where the virtual call resolves to this class's version, so the table
// is filled before getInstance() first returns.
void converter_monster_mission_manager::init() {
  converter_abstract::init();
  // Monster index (monster_enum) to line id (mission_enum).
  constexpr int pairs[][2] = {{42, 1},  {48, 2},  {59, 3},  {14, 4},  {43, 5},  {32, 6},  {30, 7},  {35, 8},  {28, 9},
                              {31, 10}, {36, 11}, {44, 12}, {37, 13}, {24, 14}, {41, 15}, {49, 16}, {38, 17}, {58, 18},
                              {60, 21}, {46, 22}, {64, 23}, {65, 24}, {47, 25}, {10, 26}, {0, 27},  {23, 43}, {6, 44}};
  for (const auto& p : pairs) init_internal(p[0], p[1]);
}

}  // namespace vesk::contents::mission::logic::converter
