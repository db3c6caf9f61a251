#pragma once
// Entry point of the save synchronisation: sync() asks the server for the platform save
// version and then applies the login rule or the in-game rule, which upload the whole
// document, download the server copy into the groups, or (in game) report a duplicate
// login. Also the boot load of the local groups and the reset of PvP opponent copies.
// Process-wide singleton; clear() for tests.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace vesk::logic::save_data::util {
class util_load_from_cloud;
class util_load_from_local;
class util_save;
class util_pvp;
class util_normal_stage;
class util_login_stage;
}  // namespace vesk::logic::save_data::util

namespace vesk::logic::save_data {

class save_data_manager {
 public:
  static constexpr int STATE_NONE = -1;
  static constexpr int STATE_SAVE_DATA_IN_LOGIN = 3;
  // Sent once per run through the hub when some saved groups could not be read; the
  // payload is the list of their keys (std::vector<std::string>).
  static constexpr const char* EVENT_SAVE_DATA_UNREADABLE = "event_save_data_unreadable";

  static save_data_manager& getInstance();
  ~save_data_manager();

  bool sync(int in_state, bool in_force);
  // sync(-1, in_force) whose upload, when the in-game version rule lets one go out,
  // reports its own outcome to in_done (true: the server answered it). A newer server
  // copy (duplicate login), a short version answer or a refused upload report nothing:
  // the caller keeps its own time limit. False, and no report, when nothing was sent.
  bool sync_tracked(bool in_force, std::function<void(bool in_ok)> in_done);
  bool check_version(int32_t in_server_version);
  bool save_data_in_login();
  bool save_data_to_server(bool in_force = false);
  bool do_after_save();
  bool load_data_from_cloud(const std::string& in_document, bool in_force = false);
  bool load_data_from_local(std::function<void()> in_callback);
  void reset_state_version_load() { state_version_load_ = STATE_NONE; }
  bool reset_enemy_info();
  // Hands a PvP opponent's document to the groups that take a copy.
  bool set_enemy_info(const nlohmann::json& in_document);
  int state_version_load() const { return state_version_load_; }
  bool save_force() const { return save_force_; }

  // Installs the save load service: the boot's save-load step runs the local load and
  // reports the unreadable groups.
  static void install_boot_loader();

  util::util_save& saver() { return *util_save_; }
  void clear();

 private:
  save_data_manager();
  void tell_unreadable();

  int state_version_load_ = STATE_NONE;
  bool save_force_ = false;
  bool did_tell_unreadable_ = false;
  std::function<void(bool)> sync_done_;
  std::unique_ptr<util::util_load_from_cloud> util_load_from_cloud_;
  std::unique_ptr<util::util_load_from_local> util_load_from_local_;
  std::unique_ptr<util::util_save> util_save_;
  std::unique_ptr<util::util_pvp> util_pvp_;
  std::unique_ptr<util::util_normal_stage> util_normal_stage_;
  std::unique_ptr<util::util_login_stage> util_login_stage_;
};

}  // namespace vesk::logic::save_data
