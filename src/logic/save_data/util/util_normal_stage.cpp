#include "logic/save_data/util/util_normal_stage.h"

#include "logic/network/Session.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/save_data/util/util_load_from_cloud.h"
#include "logic/save_data/util/util_save.h"
#include "logic/user/user_data.h"

namespace vesk::logic::save_data::util {

bool util_normal_stage::check_version(int32_t in_server_version, bool in_force, std::function<void(bool)> in_done) {
  auto& user = user::user_data::getInstance();
  // While the account's copy chosen at sign-in has not been read, the device never took
  // its version: a newer server version is that copy's, not another device's, and the
  // upload below is refused so that nothing goes over it.
  const bool awaited = util_load_from_cloud::awaited_version(user.uid()).has_value();
  if (!awaited && in_server_version > user.save_version()) {
    network::Session::getInstance().show_duplicate_popup();
    return false;
  }
  auto& manager = save_data_manager::getInstance();
  // The upload is named after the sync that asked for it.
  if (!in_done) return manager.saver().save(in_force, manager.sync_occasions());
  return manager.saver().save_tracked(
             in_force,
             [done = std::move(in_done)](util_save::upload_result in_result) {
               done(in_result == util_save::upload_result::done);
             },
             manager.sync_occasions()) != 0;
}

}  // namespace vesk::logic::save_data::util
