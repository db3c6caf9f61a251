/*
 * Pairs 27 buff types with their cooltime types, one to one, when the singleton is first built.
 * None of these cooltime types occurs in converter_cooltime_ability_manager, so a timer listed
 * here belongs to a buff and not to an ability.
 */
#include "logic/converter/buff/converter_cooltime_buff_manager.h"

#include <utility>

namespace vesk::logic::converter::buff {

converter_cooltime_buff_manager& converter_cooltime_buff_manager::getInstance() {
  static converter_cooltime_buff_manager instance;
  return instance;
}

void converter_cooltime_buff_manager::init() {
  converter_abstract::init();
  // (buff type, cooltime type)
  static constexpr std::pair<int, int> PAIRS[] = {
      {0, 9},   {1, 12},  {2, 13},  {3, 14},  {4, 15},  {5, 16},  {6, 17},  {7, 18},  {8, 19},
      {10, 26}, {11, 24}, {12, 35}, {13, 36}, {14, 41}, {15, 45}, {16, 53}, {17, 56}, {18, 58},
      {19, 62}, {20, 67}, {23, 72}, {24, 82}, {25, 85}, {26, 43}, {27, 48}, {28, 52}, {29, 54},
  };
  for (auto [buff_type, cooltime_type] : PAIRS) init_internal(buff_type, cooltime_type);
}

}  // namespace vesk::logic::converter::buff
