/*
 * Supplies the fire mountain's own reward and scenery helpers to the shared act dungeon
 * controller.
 */
#include "stages/dungeon_fire_mountain/controller.h"

#include <memory>

#include "stages/dungeon_fire_mountain/stage_dungeon_fire_mountain.h"
#include "stages/dungeon_fire_mountain/util/util_bg_manager/util_bg_manager.h"
#include "stages/dungeon_fire_mountain/util/util_reward.h"

namespace vesk::stages::dungeon_fire_mountain {

// Null when the controller belongs to another kind of stage.
stage_dungeon_fire_mountain* controller::stage_concrete() const {
  return dynamic_cast<stage_dungeon_fire_mountain*>(stage());
}

void controller::init_util_reward() { set_util_reward(std::make_shared<util::util_reward>()); }

void controller::init_util_bg_manager() {
  // The chooser is initialised before it is handed over, so the controller does not hold one that
  // is not set up.
  auto chooser = std::make_shared<util::util_bg_manager::util_bg_manager>();
  chooser->init();
  set_util_bg_manager(chooser);
}

}  // namespace vesk::stages::dungeon_fire_mountain
