/*
 * Starts the network check and waits up to 30 seconds for its report, after which it takes the
 * session offline.
 */
#include "stages/login/state/state_network_state_check.h"

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "stages/login/boot_services.h"
#include "stages/login/stage_login.h"

namespace vesk::stages::login::state {

void state_network_state_check::on_enter(stage_login& /*in_stage*/) {
  // Mobile builds turn server use back on at every entry, before the check starts, so an earlier
  // offline switch does not carry over.
  if (conf::is_mobile()) conf::set_use_server(true);
  boot_services::get().network_check_start();
}

void state_network_state_check::on_time_limit(stage_login& /*in_stage*/) {
  // The offline switch sends "server_status_result" false itself, which moves on.
  boot_services::get().set_network_disable("network check");
}

}  // namespace vesk::stages::login::state
