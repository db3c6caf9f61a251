/*
 * Runs the final boot steps one per frame, then closes a curtain and picks the first stage behind
 * it. A single flag, did_do_next_stage_, ends the work both when a guard refuses the boot and when
 * the hand-over has begun.
 */
#include "stages/login/state/state_enter_game.h"

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "loading/loading_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "platform/core/trace.h"
#include "stages/login/boot_services.h"
#include "stages/login/stage_login.h"

namespace vesk::stages::login::state {

using logic::game::game_enum;

// Both fields start over here, so a second entry repeats the list from step 0.
void state_enter_game::on_enter(stage_login& /*in_stage*/) {
  current_step_ = 0;
  did_do_next_stage_ = false;
}

void state_enter_game::on_execute(stage_login& /*in_stage*/, double /*in_elapsed*/) {
  if (did_do_next_stage_) return;
  do_process();
}

// The ban check comes before each step, so a ban that arrives midway stops the boot on the next
// frame. A guard that refuses returns without advancing current_step_.
bool state_enter_game::do_process() {
  auto& services = boot_services::get();
  // A banned account stays on the ban popup (its only button leaves the game).
  if (services.is_banned()) {
    send_hub(game_enum::EVENT_LOGIN_FAIL);
    did_do_next_stage_ = true;
    return false;
  }
  switch (current_step_) {
    case 0:
      if (!services.check_version()) {
        services.reset_save_version_for_newer_save();
        services.show_popup(common_lib::popup::popup_enums::POPUP_VERSION_LOW, false);
        send_hub(game_enum::EVENT_LOGIN_FAIL);
        did_do_next_stage_ = true;
        return false;
      }
      // Reached only when the version check passed, so a refused boot does not write the current
      // version.
      services.write_game_version(conf::CURRENT_VERSION);
      break;
    case 1:
      if (services.need_major_update()) {
        services.show_popup(common_lib::popup::popup_enums::POPUP_UPDATE_CONFIRM, false);
        send_hub(game_enum::EVENT_LOGIN_FAIL);
        did_do_next_stage_ = true;
        return false;
      }
      break;
    case 21:
      // A running 3X buff is left alone; any other type is set to 2X.
      if (services.game_speed_buff_type() != game_enum::GAME_SPEED_TYPE_3X)
        services.game_speed_buff(game_enum::GAME_SPEED_TYPE_2X, game_enum::GAME_SPEED_BUFF_X2_FOREVER_SEC);
      break;
    default:
      // Steps 0 to 22 take 23 calls and leave the counter at 23, so the 24th call starts the
      // hand-over.
      if (current_step_ > LAST_STEP) {
        next_stage();
        return true;
      }
      services.enter_game_step(current_step_);
      break;
  }
  ++current_step_;
  return true;
}

void state_enter_game::next_stage() {
  if (did_do_next_stage_) return;
  // Set before the event and the curtain, so a call made from within either cannot start a second
  // hand-over.
  did_do_next_stage_ = true;
  send_hub(game_enum::EVENT_LOGIN_COMPLETE);
  loading::loading_manager::getInstance().show_curtain(&state_enter_game::next_stage_internal, 0.5, 0);
}

// Static, so the curtain callback needs no pointer to this state and still works after the boot
// has left it.
void state_enter_game::next_stage_internal() {
  if (conf::is_debug()) platform::trace("state_enter_game", "enter_stage");
  auto& stages = common_lib::stage::stage_manager::getInstance();
  auto& services = boot_services::get();
  // A ban answered while the curtain closed: stay under the ban popup.
  if (services.is_banned()) return;
  if (conf::is_balancing_test() || conf::is_balancing_test_auto_level_up()) {
    stages.change_stage(common_lib::stage::stage_enum::ID_WORLD);
    return;
  }
  if (!services.is_tutorial_finished(TUTORIAL_PROLOGUE)) {
    // The prologue changes to the story talk stage itself.
    if (services.start_tutorial(TUTORIAL_PROLOGUE)) return;
  }
  stages.change_stage(common_lib::stage::stage_enum::ID_WORLD);
}

}  // namespace vesk::stages::login::state
