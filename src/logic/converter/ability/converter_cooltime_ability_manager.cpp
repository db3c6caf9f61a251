/*
 * Pairs 45 cooltime types with abilities when the singleton is first built, for lookup in both
 * directions.
 */
#include "logic/converter/ability/converter_cooltime_ability_manager.h"

#include <array>
#include <utility>

namespace vesk::logic::converter::ability {

converter_cooltime_ability_manager& converter_cooltime_ability_manager::getInstance() {
  static converter_cooltime_ability_manager instance;
  return instance;
}

// The cooltime type is type 1 here, so ability 12 finds 21 through get_type1 and type 21 finds 12
// through get_type2. Both columns must stay free of repeats, since reusing a value would replace
// the entry in one direction and leave the other as it was.
void converter_cooltime_ability_manager::init() {
  converter_abstract::init();
  // {cooltime type, ability id}
  static constexpr std::array<std::pair<int, int>, 45> pairs = {
      {{21, 12},  {22, 13},  {47, 292}, {23, 19},  {86, 114}, {25, 30},  {79, 59},  {32, 46},  {44, 283},
       {42, 382}, {28, 39},  {33, 50},  {7, 273},  {11, 274}, {87, 117}, {84, 107}, {90, 280}, {34, 58},
       {49, 135}, {60, 157}, {63, 93},  {64, 165}, {65, 106}, {66, 11},  {68, 171}, {70, 129}, {71, 96},
       {73, 3},   {76, 21},  {77, 35},  {78, 54},  {80, 65},  {81, 72},  {83, 85},  {88, 121}, {89, 271},
       {91, 303}, {92, 358}, {93, 359}, {94, 360}, {95, 368}, {96, 371}, {97, 376}, {98, 379}, {99, 380}}};
  for (const auto& [cooltime_type, ability] : pairs) init_internal(cooltime_type, ability);
}

}  // namespace vesk::logic::converter::ability
