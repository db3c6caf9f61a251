#include "stages/login/state/state_resource_load.h"

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "stages/login/boot_services.h"
#include "stages/login/stage_login.h"

namespace vesk::stages::login::state {

void state_resource_load::on_enter(stage_login& /*in_stage*/) {
  auto& hub = logic::game::game_manager::getInstance();
  // Content that ships with the application, no updater to run it, or no server to
  // ask (the switch is off or the network is down): the content in place is used
  // and the step passes instead of waiting for an answer that cannot come.
  if (logic::enums::is_resource_already_loaded() ||
      !hub.has_event_listener(logic::game::game_enum::EVENT_RESOURCE_LOAD) || !conf::use_server() ||
      !boot_services::get().is_network_available()) {
    send_hub(logic::game::game_enum::EVENT_RESOURCE_LOAD_COMPLETE);
    return;
  }
  send_hub(logic::game::game_enum::EVENT_RESOURCE_LOAD);
}

void state_resource_load::on_exit(stage_login& /*in_stage*/) { boot_services::get().sound_load(); }

}  // namespace vesk::stages::login::state
