#include "stages/login/state/state_server_ip_get.h"

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "stages/login/boot_services.h"
#include "stages/login/stage_login.h"

namespace vesk::stages::login::state {

void state_server_ip_get::on_enter(stage_login& /*in_stage*/) {
  auto& services = boot_services::get();
  if (!conf::use_server() || !services.is_network_available()) {
    send_session(stage_login::EVENT_NEXT_STATE_AFTER_SERVER_IP_GET);
    return;
  }
  // A refused send (the server switch went off meanwhile) answers at once instead of
  // leaving the boot to its time limit.
  if (!services.send_server_ip_get_req()) send_session(stage_login::EVENT_NEXT_STATE_AFTER_SERVER_IP_GET);
}

void state_server_ip_get::on_time_limit(stage_login& /*in_stage*/) {
  boot_services::get().set_network_disable("ip get");
  send_session(stage_login::EVENT_NEXT_STATE_AFTER_SERVER_IP_GET);
}

}  // namespace vesk::stages::login::state
