/*
 * Hands the shared controller the boss dungeon's drop rules and scenery chooser through its two
 * init hooks.
 */
#include "stages/dungeon_boss/controller.h"

#include <memory>

#include "stages/dungeon_boss/stage_dungeon_boss.h"
#include "stages/dungeon_boss/util/util_bg_manager/util_bg_manager.h"
#include "stages/dungeon_boss/util/util_reward.h"

namespace vesk::stages::dungeon_boss {

// Null when the stage is missing or of another type.
stage_dungeon_boss* controller::stage_concrete() const { return dynamic_cast<stage_dungeon_boss*>(stage()); }

void controller::init_util_reward() { set_util_reward(std::make_shared<util::util_reward>()); }

void controller::init_util_bg_manager() {
  auto chooser = std::make_shared<util::util_bg_manager::util_bg_manager>();
  // The chooser gets its pickers here, before the controller holds it.
  chooser->init();
  set_util_bg_manager(chooser);
}

}  // namespace vesk::stages::dungeon_boss
