/*
 * Assembles the infinity lobby's background chooser by handing the base class one picker for each
 * part of the scene.
 */
#include "stages/world/infinity_lobby/util_bg_manager.h"

#include "stages/ingame_abstract/util/util_bg_effect.h"
#include "stages/world/infinity_lobby/util_bg.h"
#include "stages/world/infinity_lobby/util_bg_deco.h"
#include "stages/world/infinity_lobby/util_bg_field.h"
#include "stages/world/infinity_lobby/util_bg_particle.h"

namespace vesk::stages::world::infinity_lobby {

util_bg_manager::util_bg_manager() {
  bg_leaves_out_shown_ = true;
  // The effect picker is the shared one of ingame_abstract; the other four are this lobby's own.
  // The manager takes ownership of all five.
  set_pickers(std::make_unique<util_bg>(), std::make_unique<util_bg_deco>(),
              std::make_unique<ingame_abstract::util::util_bg_effect>(), std::make_unique<util_bg_particle>(),
              std::make_unique<util_bg_field>());
}

util_bg_manager::~util_bg_manager() = default;

}  // namespace vesk::stages::world::infinity_lobby
