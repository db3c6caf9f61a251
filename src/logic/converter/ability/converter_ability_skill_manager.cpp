/*
 * Fills the map from ability id to skill index when the singleton is first built. Skills repeat,
 * for instance 4 for both 273 and 274; the forward lookup stays exact, while the base's reverse
 * entry holds just the last ability entered.
 */
#include "logic/converter/ability/converter_ability_skill_manager.h"

#include <array>
#include <utility>

namespace vesk::logic::converter::ability {

converter_ability_skill_manager& converter_ability_skill_manager::getInstance() {
  static converter_ability_skill_manager instance;
  return instance;
}

void converter_ability_skill_manager::init() {
  converter_abstract::init();
  // {ability id, skill index}
  static constexpr std::array<std::pair<int, int>, 30> pairs = {
      {{12, 5},  {13, 7},   {292, 7},  {273, 4}, {274, 4},  {50, 4},  {117, 38}, {280, 38}, {107, 4},  {15, 4},
       {326, 4}, {58, 37},  {165, 16}, {20, 16}, {303, 16}, {93, 12}, {18, 3},   {115, 41}, {78, 3},   {39, 20},
       {38, 5},  {51, 101}, {55, 87},  {56, 88}, {65, 33},  {72, 89}, {114, 3},  {121, 11}, {360, 10}, {379, 106}}};
  for (const auto& [ability, skill] : pairs) init_internal(ability, skill);
}

}  // namespace vesk::logic::converter::ability
