#pragma once
// The save-version rule in game: a server copy newer than the local one means another
// device plays this account (duplicate-login popup); otherwise the local records are
// uploaded. Never downloads, never changes the save version. Owned by save_data_manager.
#include <cstdint>
#include <functional>

namespace vesk::logic::save_data::util {

class util_normal_stage {
 public:
  // False tells the caller to send "sync_complete". With in_done the upload reports its
  // own outcome there (true: answered).
  bool check_version(int32_t in_server_version, bool in_force, std::function<void(bool)> in_done = nullptr);
};

}  // namespace vesk::logic::save_data::util
