/*
 * Joins fixed pickers for the fire mountain's background and field with the shared pickers for
 * decoration, effect and particles; init hands all five to the base manager.
 */
#include "stages/dungeon_fire_mountain/util/util_bg_manager/util_bg_manager.h"

#include <memory>

#include "stages/ingame_abstract/bg/bg_enum.h"
#include "stages/ingame_abstract/field/field_enum.h"
#include "stages/ingame_abstract/util/util_bg_deco.h"
#include "stages/ingame_abstract/util/util_bg_effect.h"
#include "stages/ingame_abstract/util/util_bg_particle.h"

namespace vesk::stages::dungeon_fire_mountain::util::util_bg_manager {

util_bg::util_bg() : util_bg_fixed(static_cast<int>(ingame_abstract::bg::bg_enum::TYPE_FIRE_MOUNTAIN_1)) {}

util_bg_field::util_bg_field()
    : util_bg_fixed(static_cast<int>(ingame_abstract::field::field_enum::TYPE_FIRE_MOUNTAIN_1)) {}

void util_bg_manager::init() {
  // The arguments go by position: background, decoration, effect, particle, field. Ownership of
  // the pickers moves into the call.
  set_pickers(std::make_unique<util_bg>(), std::make_unique<ingame_abstract::util::util_bg_deco>(),
              std::make_unique<ingame_abstract::util::util_bg_effect>(),
              std::make_unique<ingame_abstract::util::util_bg_particle>(), std::make_unique<util_bg_field>());
}

}  // namespace vesk::stages::dungeon_fire_mountain::util::util_bg_manager
