/*
 * Fills the global-to-local ability map when the singleton is first asked for. Several global ids
 * share a local one, such as 75 and 76 with 78, so the forward lookup is the one exposed.
 */
#include "logic/converter/ability/converter_ability_global_local_manager.h"

#include <array>
#include <utility>

namespace vesk::logic::converter::ability {

converter_ability_global_local_manager& converter_ability_global_local_manager::getInstance() {
  static converter_ability_global_local_manager instance;
  return instance;
}

void converter_ability_global_local_manager::init() {
  converter_abstract::init();
  // The size must equal the number of pairs: a spare slot would be zero-filled and enter 0 -> 0.
  static constexpr std::array<std::pair<int, int>, 35> pairs = {{
      {201, 6},   {168, 6},   {197, 6},   {317, 6},   {395, 6},   {400, 6},   {407, 6},   {43, 22},   {183, 4},
      {145, 4},   {253, 4},   {254, 4},   {125, 16},  {119, 132}, {120, 68},  {7, 27},    {134, 133}, {136, 175},
      {138, 137}, {310, 311}, {366, 367}, {203, 274}, {128, 273}, {116, 117}, {160, 184}, {75, 78},   {76, 78},
      {83, 82},   {278, 105}, {307, 135}, {315, 64},  {323, 64},  {318, 114}, {322, 19},  {361, 362},
  }};
  for (auto [global, local] : pairs) init_internal(global, local);
}

}  // namespace vesk::logic::converter::ability
