/*
 * Turns a boot state id into a new state object for the numbered state machine the login stage
 * drives. The constructor gives the base class the id limit and make_state() as its factory; which
 * state runs when is decided by the stage's change_state(), not here.
 */
#include "stages/login/brain.h"

#include "stages/login/login_enum.h"
#include "stages/login/state/state_account_make.h"
#include "stages/login/state/state_ane_init.h"
#include "stages/login/state/state_atlas_load.h"
#include "stages/login/state/state_basic_info_send.h"
#include "stages/login/state/state_data_load.h"
#include "stages/login/state/state_enter_game.h"
#include "stages/login/state/state_login_fail.h"
#include "stages/login/state/state_network_state_check.h"
#include "stages/login/state/state_platform_login.h"
#include "stages/login/state/state_resource_load.h"
#include "stages/login/state/state_save_data_load.h"
#include "stages/login/state/state_server_ip_get.h"
#include "stages/login/state/state_server_login.h"
#include "stages/login/state/state_server_maintenance_check.h"
#include "stages/login/state/state_service_terms_show.h"
#include "stages/login/state/state_sync_check.h"

namespace vesk::stages::login {

// STATE_END is 16, one past the last real id, 15. A new state needs an id below it, a raised
// STATE_END and a case in make_state().
brain::brain(common_lib::state::state_owner* in_owner)
    : numbered_brain(in_owner, login_enum::STATE_END, &brain::make_state) {}

// Static, so it can be handed over as a plain function pointer before the brain itself is fully
// constructed.
brain::state_ptr brain::make_state(unsigned in_id) {
  using namespace state;
  switch (in_id) {
    // STATE_START has the same value, 0, so giving it a case of its own would not compile. It is
    // not where the boot begins either: the stage enters STATE_NETWORK_STATE_CHECK first.
    case login_enum::STATE_ACCOUNT_MAKE:
      return std::make_shared<state_account_make>();
    case login_enum::STATE_ANE_INIT:
      return std::make_shared<state_ane_init>();
    case login_enum::STATE_ATLAS_LOAD:
      return std::make_shared<state_atlas_load>();
    case login_enum::STATE_BASIC_INFO_SEND:
      return std::make_shared<state_basic_info_send>();
    case login_enum::STATE_DATA_LOAD:
      return std::make_shared<state_data_load>();
    case login_enum::STATE_ENTER_GAME:
      return std::make_shared<state_enter_game>();
    case login_enum::STATE_NETWORK_STATE_CHECK:
      return std::make_shared<state_network_state_check>();
    case login_enum::STATE_PLATFORM_LOGIN:
      return std::make_shared<state_platform_login>();
    case login_enum::STATE_RESOURCE_LOAD:
      return std::make_shared<state_resource_load>();
    case login_enum::STATE_SAVE_DATA_LOAD:
      return std::make_shared<state_save_data_load>();
    case login_enum::STATE_SERVER_IP_GET:
      return std::make_shared<state_server_ip_get>();
    case login_enum::STATE_SERVER_LOGIN:
      return std::make_shared<state_server_login>();
    case login_enum::STATE_SERVER_MAINTENANCE:
      return std::make_shared<state_server_maintenance_check>();
    case login_enum::STATE_SERVICE_TERMS_SHOW:
      return std::make_shared<state_service_terms_show>();
    case login_enum::STATE_SYNC_CHECK:
      return std::make_shared<state_sync_check>();
    // Outside the chain of completion events: the stage enters it on the login failure event,
    // whatever state is current.
    case login_enum::STATE_LOGIN_FAIL:
      return std::make_shared<state_login_fail>();
    // Ids without a state, 16 for example, give null, which callers have to expect.
    default:
      return nullptr;
  }
}

}  // namespace vesk::stages::login
