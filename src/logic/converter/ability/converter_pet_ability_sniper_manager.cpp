/*
 * Expands runs of consecutive pets into single pet-ability pairs when the singleton is first
 * built. Pets between the runs, such as 16 and 22, get no pair and answer -1.
 */
#include "logic/converter/ability/converter_pet_ability_sniper_manager.h"

#include <array>

namespace vesk::logic::converter::ability {

converter_pet_ability_sniper_manager& converter_pet_ability_sniper_manager::getInstance() {
  static converter_pet_ability_sniper_manager instance;
  return instance;
}

void converter_pet_ability_sniper_manager::init() {
  converter_abstract::init();
  // Runs in which pet and ability id both rise by one: {first pet, last pet, first id}.
  struct run {
    int first_pet, last_pet, first_id;
  };
  // Pet 64 follows 63 but needs a run of its own, as its id is 471 and not 464.
  static constexpr std::array<run, 10> runs = {{{0, 15, 410},
                                                {17, 18, 426},
                                                {21, 21, 428},
                                                {23, 31, 429},
                                                {33, 41, 438},
                                                {43, 49, 447},
                                                {52, 53, 454},
                                                {55, 59, 456},
                                                {61, 63, 461},
                                                {64, 64, 471}}};
  // The last pet of a run is included. Pet 25 falls in {23, 31, 429} and gets 429 + 25 - 23 = 431.
  for (const auto& r : runs)
    for (int pet = r.first_pet; pet <= r.last_pet; ++pet) init_internal(pet, r.first_id + pet - r.first_pet);
}

}  // namespace vesk::logic::converter::ability
