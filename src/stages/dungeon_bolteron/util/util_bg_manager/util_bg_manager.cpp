/*
 * Fills the five scenery pickers of the shared manager. Four of them give a constant type; the
 * effect picker alone follows a shared rule class. A second init replaces all five with new ones.
 */
#include "stages/dungeon_bolteron/util/util_bg_manager/util_bg_manager.h"

#include <memory>

#include "stages/ingame_abstract/util/util_bg_effect.h"

namespace vesk::stages::dungeon_bolteron::util::util_bg_manager {

void util_bg_manager::init() {
  bg_ = std::make_unique<ingame_abstract::util::util_bg_fixed>(BG_TYPE);
  deco_ = std::make_unique<ingame_abstract::util::util_bg_fixed>(DECO_TYPE);
  effect_ = std::make_unique<ingame_abstract::util::util_bg_effect>();
  particle_ = std::make_unique<ingame_abstract::util::util_bg_fixed>(PARTICLE_TYPE);
  field_ = std::make_unique<ingame_abstract::util::util_bg_fixed>(FIELD_TYPE);
}

}  // namespace vesk::stages::dungeon_bolteron::util::util_bg_manager
