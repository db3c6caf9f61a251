/*
 * Hands the native setup to a platform handler through the hub, or reports it complete itself when
 * there is none to wait for.
 */
#include "stages/login/state/state_ane_init.h"

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "stages/login/boot_services.h"
#include "stages/login/stage_login.h"

namespace vesk::stages::login::state {

void state_ane_init::on_enter(stage_login& /*in_stage*/) {
  auto& hub = logic::game::game_manager::getInstance();
  // Without a platform handler listening there is nothing to initialise.
  if (!conf::is_mobile() || !hub.has_event_listener(logic::game::game_enum::EVENT_ANE_INIT)) {
    send_hub(logic::game::game_enum::EVENT_ANE_INIT_COMPLETE);
    return;
  }
  // This state has a time limit of 0, so once the request is out only a completion event moves the
  // boot on.
  send_hub(logic::game::game_enum::EVENT_ANE_INIT);
}

}  // namespace vesk::stages::login::state
