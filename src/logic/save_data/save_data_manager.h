#pragma once
// Entry point of the save synchronisation: sync() asks the server for the platform save
// version and then applies the login rule or the in-game rule, which upload the whole
// document, download the server copy into the groups, or (in game) report a duplicate
// login. Also the boot load of the local groups and the reset of PvP opponent copies.
// Process-wide singleton; clear() for tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

  // Where a save was asked from: the caller's source file and function, taken where the call
  // is written (a default argument), so no caller passes its name.
  struct asked_from {
    const char* file = "";
    const char* function = "";
    static constexpr asked_from here(const char* in_file = __builtin_FILE(),
                                     const char* in_function = __builtin_FUNCTION()) {
      return {in_file, in_function};
    }
  };

  // in_where, the caller's place in the code, names the game's own save in the warning
  // of a save that then fails (its version request or its upload).
  bool sync(int in_state, bool in_force, asked_from in_where = asked_from::here());
  // sync(-1, in_force) whose upload, when the in-game version rule lets one go out,
  // reports its own outcome to in_done (true: the server answered it). A
  // newer server copy (duplicate login), a short version answer or a refused upload
  // report nothing: the caller keeps its own time limit. False, and no report, when
  // nothing was sent. in_occasion names the save in its warning (the button that asked).
  bool sync_tracked(bool in_force, std::function<void(bool in_ok)> in_done, const std::string& in_occasion);
  bool check_version(int32_t in_server_version);
  bool save_data_in_login();
  bool save_data_to_server(bool in_force = false, asked_from in_where = asked_from::here());
  // The upload's completion; in_answer is the server's answer to the upload (none: a skipped
  // send or an empty document).
  bool do_after_save(const std::vector<std::string>* in_answer = nullptr);
  // The version request's answer carried no version: the sync ends without an upload,
  // and its warning says so.
  void on_version_missing(const std::vector<std::string>& in_answer);
  // The version request's answer carried a version that does not read: the same, with one
  // warning that quotes the answer.
  void on_version_unreadable();
  // The version of in_uid's server copy chosen at sign-in that no download has read yet.
  static std::optional<int32_t> awaited_copy_version(const std::string& in_uid);
  // Whether the copy of the records' own account is awaited: until it has loaded, nothing the
  // server hands out once is taken, since the copy would load over it.
  static bool is_copy_awaited();
  // The caller of the save of in_occasion stopped waiting after in_ms: a version request
  // or an upload of it still unanswered leaves its warning now.
  void stop_waiting(const std::string& in_occasion, double in_ms);
  // The occasions of the sync whose version answer is being applied (its upload's names).
  const std::vector<std::string>& sync_occasions() const { return sync_occasions_; }
  // "the game's own, asked by <file's name>::<function>" for a place in the code (a source
  // is named after its class).
  static std::string own_occasion(const asked_from& in_where);
  bool load_data_from_cloud(const std::string& in_document, bool in_force = false);
  // The account's own copy answered to in_request (util_load_from_cloud::load_account_copy).
  bool load_account_copy(std::string_view in_request, const std::string& in_document);
  // The one warning of a download of the account's copy that gave nothing to load.
  static void warn_copy_not_applied(std::string_view in_request, std::string_view in_what);
  // The same, quoting in_answer rather than the answer being handled.
  static void warn_copy_not_applied(std::string_view in_request, std::string_view in_what, std::string_view in_answer);
  // The download of the account's copy and its fallback answered that no document is kept
  // (util_load_from_cloud::no_copy_kept).
  static void copy_not_kept(std::string_view in_request);
  // The login upload with version in_version (the login rule's).
  bool login_upload(int32_t in_version);
  // The enter-game link has named the account the registration gave in this start: unless
  // an upload goes out as that account already, its records go up now, so that the start
  // ends with them in that account's own copy. False when none is asked.
  bool upload_issued_account(asked_from in_where = asked_from::here());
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
  bool start_sync(int in_state, bool in_force, std::string in_occasion);
  void on_version_dropped(std::uint64_t in_request);

  // The version request of the latest sync, until it is answered or dropped.
  struct version_step {
    std::uint64_t request = 0;
    std::vector<std::string> occasions;
    bool warned = false;
  };

  int state_version_load_ = STATE_NONE;
  bool save_force_ = false;
  bool did_tell_unreadable_ = false;
  bool did_warn_contradiction_ = false;
  std::function<void(bool)> sync_done_;
  version_step version_step_;
  std::vector<std::string> sync_occasions_;
  std::unique_ptr<util::util_load_from_cloud> util_load_from_cloud_;
  std::unique_ptr<util::util_load_from_local> util_load_from_local_;
  std::unique_ptr<util::util_save> util_save_;
  std::unique_ptr<util::util_pvp> util_pvp_;
  std::unique_ptr<util::util_normal_stage> util_normal_stage_;
  std::unique_ptr<util::util_login_stage> util_login_stage_;
};

}  // namespace vesk::logic::save_data
