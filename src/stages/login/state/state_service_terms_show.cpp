/*
 * Settles the terms step as it is entered: terms accepted earlier report completion at once, while
 * otherwise the agree event goes out and completion is left to whoever handles that event.
 */
#include "stages/login/state/state_service_terms_show.h"

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "stages/login/boot_services.h"
#include "stages/login/stage_login.h"

namespace vesk::stages::login::state {

void state_service_terms_show::on_enter(stage_login& /*in_stage*/) {
  if (boot_services::get().did_accept_terms())
    send_hub(logic::game::game_enum::EVENT_SERVICE_TERMS_COMPLETE);
  else
    send_hub(logic::game::game_enum::EVENT_AGREE_SERVICE_TERMS);
}

}  // namespace vesk::stages::login::state
