#include "stages/login/state/state_platform_login.h"

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "stages/login/boot_services.h"
#include "stages/login/stage_login.h"

namespace vesk::stages::login::state {

void state_platform_login::on_enter(stage_login& /*in_stage*/) {
  auto& services = boot_services::get();
  // Offline play (no server, or switched off) has no account to link a sign-in to.
  if (!conf::is_mobile() || !conf::use_server() || !services.is_network_available()) {
    send_hub(logic::game::game_enum::EVENT_PLATFORM_LOGIN_COMPLETE);
    return;
  }
  auto& hub = logic::game::game_manager::getInstance();
  status_listener_ = hub.listen(logic::game::game_enum::SERVER_STATUS_RESULT, [](bool in_available) {
    if (!in_available) send_hub(logic::game::game_enum::EVENT_PLATFORM_LOGIN_COMPLETE);
  });
  // Without a game-services handler there is no sign-in to wait for.
  if (!hub.has_event_listener(logic::game::game_enum::EVENT_PLATFORM_LOGIN)) {
    status_listener_.reset();
    send_hub(logic::game::game_enum::EVENT_PLATFORM_LOGIN_COMPLETE);
    return;
  }
  send_hub(logic::game::game_enum::EVENT_PLATFORM_LOGIN);
}

void state_platform_login::on_exit(stage_login& /*in_stage*/) { status_listener_.reset(); }

void state_platform_login::on_time_limit(stage_login& /*in_stage*/) {
  send_hub(logic::game::game_enum::EVENT_PLATFORM_LOGIN_COMPLETE);
}

void state_platform_login::dispose() { status_listener_.reset(); }

}  // namespace vesk::stages::login::state
