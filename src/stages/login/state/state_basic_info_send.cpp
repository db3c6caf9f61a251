/*
 * Sends the basic-info requests and holds the boot until they are answered, supplying the
 * completion event itself when no answer can be expected.
 */
#include "stages/login/state/state_basic_info_send.h"

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "stages/login/boot_services.h"
#include "stages/login/stage_login.h"

namespace vesk::stages::login::state {

void state_basic_info_send::on_enter(stage_login& /*in_stage*/) {
  if (!boot_services::get().send_basic_info_req()) send_basic_info(stage_login::EVENT_RECEIVED_BASIC_INFO_PACKET);
}

// Runs every frame ahead of the base class's 60-second check, so a lost login ends the wait on the
// next frame rather than at the limit.
void state_basic_info_send::on_execute(stage_login& /*in_stage*/, double /*in_elapsed*/) {
  if (!boot_services::get().did_login()) send_basic_info(stage_login::EVENT_RECEIVED_BASIC_INFO_PACKET);
}

void state_basic_info_send::on_time_limit(stage_login& /*in_stage*/) {
  boot_services::get().set_network_disable("basin info send");
  send_basic_info(stage_login::EVENT_RECEIVED_BASIC_INFO_PACKET);
}

}  // namespace vesk::stages::login::state
