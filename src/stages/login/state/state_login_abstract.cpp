/*
 * Wraps the boot states' own hooks in shared bookkeeping. Entering resets the clock and flags
 * before the hook runs, each frame runs the hook before testing the limit, and leaving clears the
 * active flag. The send helpers go to three separate dispatchers, so a completion must use the one
 * its listener is on.
 */
#include "stages/login/state/state_login_abstract.h"

#include "common_lib/event/common_event.h"
#include "conf.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "platform/core/trace.h"
#include "stages/login/boot_services.h"
#include "stages/login/stage_login.h"

namespace vesk::stages::login::state {

// Gives null for a null owner or one that is not the login stage, and the callers then do nothing.
stage_login* state_login_abstract::login_of(common_lib::state::state_owner* in_owner) {
  return dynamic_cast<stage_login*>(in_owner);
}

void state_login_abstract::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = login_of(in_owner);
  if (!stage) return;
  // Recorded before on_enter, which may itself switch server use.
  server_at_enter_ = conf::use_server();
  total_time_ = 0;
  did_check_exception_ = false;
  // Set before on_enter, because that hook can complete the state and trigger exit within the same
  // call.
  active_ = true;
  auto& hub = logic::game::game_manager::getInstance();
  if (level_ >= 0) hub.dispatch_event(logic::game::game_enum::EVENT_SET_LOADING_LEVEL, level_);
  if (conf::is_debug()) {
    hub.dispatch_debug_msg(name_ + " enter");
    platform::trace(stage_login::TAG, name_ + " enter");
  }
  on_enter(*stage);
}

void state_login_abstract::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = login_of(in_owner);
  if (!stage) return;
  on_execute(*stage, in_elapsed);
  // on_execute may have moved the boot on: a state that has left counts no more.
  if (!active_ || duration_ <= 0 || did_check_exception_) return;
  if (ends_when_offline_ && server_at_enter_ && !conf::use_server()) {
    // Marked before the hook, since the hook may lead to a new entry whose cleared flag must not
    // be overwritten.
    did_check_exception_ = true;
    on_time_limit(*stage);
    return;
  }
  total_time_ += in_elapsed;
  // With a limit of 30, a total of 29.9 plus a frame of 0.2 gives 30.1 and fires.
  if (total_time_ >= duration_) {
    did_check_exception_ = true;
    if (conf::is_debug()) platform::trace(stage_login::TAG, name_ + " time limit");
    on_time_limit(*stage);
  }
}

void state_login_abstract::exit(common_lib::state::state_owner* in_owner) {
  auto* stage = login_of(in_owner);
  if (!stage) return;
  active_ = false;
  on_exit(*stage);
}

void state_login_abstract::send_hub(const char* in_name) {
  logic::game::game_manager::getInstance().dispatch_event(in_name);
}

void state_login_abstract::send_session(const char* in_name) {
  boot_services::get().session_events().dispatch_event(
      platform::common_event(in_name, common_lib::event::event_record{}));
}

void state_login_abstract::send_basic_info(const char* in_name) {
  boot_services::get().basic_info_events().dispatch_event(
      platform::common_event(in_name, common_lib::event::event_record{}));
}

}  // namespace vesk::stages::login::state
