/*
 * Numbers the sniper rings consecutively and binds each to a pet from an ordered list. The pets
 * are the same 55 that converter_pet_ability_sniper_manager covers.
 */
#include "logic/converter/converter_equipment_sniper_pet_manager.h"

#include <array>
#include <cstddef>

namespace vesk::logic::converter {

namespace {
constexpr int FIRST_RING = 209;
// The pets with a sniper ring, in the order of the rings.
constexpr std::array<int, 55> PETS = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 17, 18, 21,
                                      23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 34, 35, 36, 37, 38, 39, 40, 41, 43,
                                      44, 45, 46, 47, 48, 49, 52, 53, 55, 56, 57, 58, 59, 61, 62, 63, 64};
}  // namespace

converter_equipment_sniper_pet_manager& converter_equipment_sniper_pet_manager::getInstance() {
  static converter_equipment_sniper_pet_manager instance;
  return instance;
}

void converter_equipment_sniper_pet_manager::init() {
  converter_abstract::init();
  // The ring is 209 plus the position: pet 17 stands at position 16 and gets 225, pet 64 at 54
  // gets 263. Inserting a pet would shift the rings of all later ones.
  for (std::size_t k = 0; k < PETS.size(); ++k) init_internal(FIRST_RING + static_cast<int>(k), PETS[k]);
}

}  // namespace vesk::logic::converter
