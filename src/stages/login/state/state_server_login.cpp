/*
 * Settles the player's login, on the game server or offline. Entry ends the step itself only when
 * no request went out; after a sent request the step stays open, with the time limit as its
 * backstop.
 */
#include "stages/login/state/state_server_login.h"

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "stages/login/boot_services.h"
#include "stages/login/stage_login.h"

namespace vesk::stages::login::state {

void state_server_login::on_enter(stage_login& /*in_stage*/) {
  auto& services = boot_services::get();
  // Runs ahead of the branch, so the online and the offline login both start from reset basic
  // info.
  services.basic_info_reset();
  if (!conf::use_server() || !services.is_network_available()) {
    services.login_offline();
    send_session(stage_login::EVENT_SERVER_LOGIN_COMPLETE);
    return;
  }
  if (!services.server_initialize()) {
    // Nothing could be sent (no uid, or the switch went off): go on offline.
    services.login_offline();
    send_session(stage_login::EVENT_SERVER_LOGIN_COMPLETE);
  }
}

void state_server_login::on_time_limit(stage_login& /*in_stage*/) {
  // Marked before the event goes out, so whatever the event starts already finds the network off.
  boot_services::get().set_network_disable("server login");
  send_session(stage_login::EVENT_SERVER_LOGIN_COMPLETE);
}

}  // namespace vesk::stages::login::state
