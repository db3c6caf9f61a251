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
  // The login upload with version in_version: the version set, then the forced upload.
  bool save_to_cloud(int32_t in_version);
  // The login rule of this run ran for a local account (one the registration had not
  // issued yet).
  bool ran_for_local_account() const { return ran_for_local_account_; }

 private:
  bool load_from_cloud(int32_t in_version);
  // The version answer was the server's none after the sign-in's lookup had named the account
  // at in_looked_up; in_compared is the version the rule compares with.
  bool version_contradicts_lookup(int32_t in_looked_up, int32_t in_compared);

  bool ran_for_local_account_ = false;
  bool warned_contradiction_ = false;
};

}  // namespace vesk::logic::save_data::util
