#pragma once
// The save-version rule at login: compares the server's platform save version with the
// local one and uploads the local records or downloads the server copy. Owned by
// save_data_manager.
#include <cstdint>

namespace vesk::logic::save_data::util {

class util_login_stage {
 public:
  // False tells the caller to send "sync_complete".
  bool check_version(int32_t in_server_version);

 private:
  bool save_to_cloud(int32_t in_version);
  bool load_from_cloud(int32_t in_version);
};

}  // namespace vesk::logic::save_data::util
