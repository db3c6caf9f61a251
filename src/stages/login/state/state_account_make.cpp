/*
 * Settles the account uid, then either reports registration complete at once or waits for the
 * server to answer a register request. The wait also ends after 30 seconds or when server use is
 * switched off.
 */
#include "stages/login/state/state_account_make.h"

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "stages/login/boot_services.h"
#include "stages/login/stage_login.h"

namespace vesk::stages::login::state {

void state_account_make::on_enter(stage_login& /*in_stage*/) {
  auto& services = boot_services::get();
  services.account_make();
  if (!conf::use_server() || !services.is_network_available() || services.is_online_uid()) {
    send_session(stage_login::EVENT_ACCOUNT_REGISTER_COMPLETE);
    return;
  }
  // A request that could not be sent gets no answer, so completion is reported here instead of
  // waiting out the limit.
  if (!services.account_register_req()) send_session(stage_login::EVENT_ACCOUNT_REGISTER_COMPLETE);
}

void state_account_make::on_time_limit(stage_login& /*in_stage*/) {
  boot_services::get().set_network_disable("account");
  send_session(stage_login::EVENT_ACCOUNT_REGISTER_COMPLETE);
}

}  // namespace vesk::stages::login::state
