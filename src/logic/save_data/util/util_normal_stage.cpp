#include "logic/save_data/util/util_normal_stage.h"

#include "logic/network/Session.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/user_data.h"

namespace vesk::logic::save_data::util {

bool util_normal_stage::check_version(int32_t in_server_version, bool in_force) {
  if (in_server_version > user::user_data::getInstance().save_version()) {
    network::Session::getInstance().show_duplicate_popup();
    return false;
  }
  return save_data_manager::getInstance().save_data_to_server(in_force);
}

}  // namespace vesk::logic::save_data::util
