/*
 * Requests the current version and moves the boot on at once when the server is off, unreachable
 * or the send is refused.
 */
#include "stages/login/state/state_server_maintenance_check.h"

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "stages/login/boot_services.h"
#include "stages/login/stage_login.h"

namespace vesk::stages::login::state {

void state_server_maintenance_check::on_enter(stage_login& /*in_stage*/) {
  auto& services = boot_services::get();
  if (!conf::use_server() || !services.is_network_available()) {
    send_session(stage_login::EVENT_NEXT_STATE_AFTER_SERVER_MAINTENANCE_CHECK);
    return;
  }
  // False means no request left, so no answer can end the step.
  if (!services.send_current_version_req()) send_session(stage_login::EVENT_NEXT_STATE_AFTER_SERVER_MAINTENANCE_CHECK);
}

void state_server_maintenance_check::on_time_limit(stage_login& /*in_stage*/) {
  // While the update-confirm popup shows, that popup decides what follows.
  if (boot_services::get().is_popup_showing(common_lib::popup::popup_enums::POPUP_UPDATE_CONFIRM)) return;
  // The network stays marked as it was, so later steps may still try the server after a slow
  // version answer.
  send_session(stage_login::EVENT_NEXT_STATE_AFTER_SERVER_MAINTENANCE_CHECK);
}

}  // namespace vesk::stages::login::state
