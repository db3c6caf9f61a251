/*
 * Starts the save comparison where it is possible, and reports the sync complete wherever it is
 * not, so the boot goes on either way.
 */
#include "stages/login/state/state_sync_check.h"

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "stages/login/boot_services.h"
#include "stages/login/stage_login.h"

namespace vesk::stages::login::state {

void state_sync_check::on_enter(stage_login& /*in_stage*/) {
  auto& services = boot_services::get();
  if (!conf::is_mobile()) {
    // Off mobile no platform account takes part, so an id left in place is dropped before the step
    // completes.
    services.clear_platform_id();
    send_hub(logic::game::game_enum::EVENT_SYNC_COMPLETE);
    return;
  }
  if (!services.is_network_available() || !services.has_platform_id()) {
    send_hub(logic::game::game_enum::EVENT_SYNC_COMPLETE);
    return;
  }
  // A sync that did not start brings no result, so the step completes here.
  if (!services.save_sync_start()) send_hub(logic::game::game_enum::EVENT_SYNC_COMPLETE);
}

void state_sync_check::on_time_limit(stage_login& /*in_stage*/) {
  boot_services::get().set_network_disable("sync check");
  send_hub(logic::game::game_enum::EVENT_SYNC_COMPLETE);
}

}  // namespace vesk::stages::login::state
