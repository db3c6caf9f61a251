/*
 * Ends a lost hunt by one of three ways out, tried in the order intro tutorial, first hunt,
 * replay. Nothing here writes the dungeon record, so a loss leaves the hunt level as it was.
 */
#include "stages/dungeon_dragon/state/state_fail.h"

#include <nlohmann/json.hpp>

#include "contents/dungeon/logic/dungeon_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/log/log.h"
#include "logic/log/log_enum.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::stages::dungeon_dragon::state {

void state_fail::enter(common_lib::state::state_owner* /*in_owner*/) {
  auto& etc = logic::game::game_etc_manager::getInstance();
  // Tested first, and its return keeps a loss in the tutorial out of the analytics event below.
  if (logic::services::tutorial().is_playing(tutorial::tutorial_enum::TYPE_INTRO)) {
    logic::notice::notice_manager::getInstance().show_notice(
        logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::INTRO_BATTLE_FAIL), true,
        INTRO_FAIL_COLOR);
    etc.exit_ingame(INTRO_FAIL_EXIT_MS);
    return;
  }
  logic::log::log::getInstance().track_event(logic::log::log_enum::CATEGORY_DRAGON_HUNTING, "fail");
  if (dragon_stage_lv() < 2) {
    etc.exit_ingame();
    return;
  }
  // Reached from level 2 on. The clear state opens the same popup with its reward list and true.
  contents::dungeon::logic::dungeon_manager::getInstance().show_dungeon_dragon_result(nullptr, false);
}

}  // namespace vesk::stages::dungeon_dragon::state
