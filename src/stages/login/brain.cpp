#include "stages/login/brain.h"

#include "common_lib/state/state_helper.h"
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

brain::brain(common_lib::state::state_owner* in_owner)
    : state_helper_(std::make_unique<common_lib::state::state_helper>(in_owner)) {
  for (unsigned id = login_enum::STATE_START; id < login_enum::STATE_END; ++id)
    if (auto s = make_state(id)) state_helper_->add_state(static_cast<int>(id), std::move(s));
}

brain::~brain() { clear(); }

std::shared_ptr<common_lib::state::state> brain::make_state(unsigned in_id) {
  using namespace state;
  switch (in_id) {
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
    case login_enum::STATE_LOGIN_FAIL:
      return std::make_shared<state_login_fail>();
    default:
      return nullptr;
  }
}

bool brain::change_state(int in_type, const std::shared_ptr<common_lib::state::state>& in_expected) {
  if (in_type < 0 || !state_helper_) return false;
  return state_helper_->change_state(in_type, in_expected);
}

bool brain::update_state_machine(double in_elapsed) {
  return state_helper_ ? state_helper_->update(in_elapsed) : false;
}

std::shared_ptr<common_lib::state::state> brain::get_state(int in_type) const {
  return state_helper_ ? state_helper_->get_state(in_type) : nullptr;
}

bool brain::clear() {
  if (state_helper_) {
    auto helper = std::move(state_helper_);
    helper->dispose();
  }
  return true;
}

int brain::current_state_type() const { return state_helper_ ? state_helper_->current_type() : -1; }

}  // namespace vesk::stages::login
