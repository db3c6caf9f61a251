/*
 * Gives the boss dungeon its constant scenery: each picker passes its one type to the fixed base,
 * and init hands all five to the shared manager.
 */
#include "stages/dungeon_boss/util/util_bg_manager/util_bg_manager.h"

#include <memory>

#include "stages/ingame_abstract/bg/bg_enum.h"
#include "stages/ingame_abstract/field/field_enum.h"

namespace vesk::stages::dungeon_boss::util::util_bg_manager {

// The type comes from the shared enum, so a changed number there changes this background too.
util_bg::util_bg() : util_bg_fixed(static_cast<int>(ingame_abstract::bg::bg_enum::TYPE_BOSS_DUNGEON_1)) {}

util_bg_field::util_bg_field()
    : util_bg_fixed(static_cast<int>(ingame_abstract::field::field_enum::TYPE_BOSS_DUNGEON_1)) {}

void util_bg_manager::init() {
  // The order counts: background, decoration, effect, particle, field.
  set_pickers(std::make_unique<util_bg>(), std::make_unique<util_bg_deco>(), std::make_unique<util_bg_effect>(),
              std::make_unique<util_bg_particle>(), std::make_unique<util_bg_field>());
}

}  // namespace vesk::stages::dungeon_boss::util::util_bg_manager
