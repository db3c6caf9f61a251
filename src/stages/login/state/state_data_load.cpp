/*
 * Starts the data table load on entry and does nothing more; with a time limit of 0, the state
 * waits as long as the load takes.
 */
#include "stages/login/state/state_data_load.h"

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "stages/login/boot_services.h"
#include "stages/login/stage_login.h"

namespace vesk::stages::login::state {

void state_data_load::on_enter(stage_login& /*in_stage*/) { logic::game::boot_loader::getInstance().load_data(); }

}  // namespace vesk::stages::login::state
