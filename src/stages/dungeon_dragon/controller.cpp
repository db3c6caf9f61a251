/*
 * Gives the shared dragon-room controller the two helpers that are particular to this hunt.
 */
#include "stages/dungeon_dragon/controller.h"

#include <memory>

#include "stages/dungeon_dragon/stage_dungeon_dragon.h"
#include "stages/dungeon_dragon/util/util_reward.h"
#include "stages/ingame_abstract/util/util_bg_manager_dragon.h"

namespace vesk::stages::dungeon_dragon {

void controller::init_util_reward() { set_util_reward(std::make_shared<dungeon_dragon::util::util_reward>()); }

void controller::init_util_bg_manager() {
  auto chooser = std::make_shared<ingame_abstract::util::util_bg_manager_dragon>();
  // Initialised before it is handed over, so the controller receives a chooser that is already set
  // up.
  chooser->init();
  set_util_bg_manager(chooser);
}

// Null when the stage is of another type.
stage_dungeon_dragon* controller::stage_concrete() const { return dynamic_cast<stage_dungeon_dragon*>(stage()); }

}  // namespace vesk::stages::dungeon_dragon
