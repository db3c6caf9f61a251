#pragma once
// Every switch that differs between builds: a table of seven named modes of the same
// nineteen fields, one of which is selected for the whole process. Readers go through
// the static accessors, which read the selected record at every call, so the three
// run-time fields (content base, low-spec flag, server switch) written later are seen
// everywhere. The desktop build selects "release_mobile_one_store" unless told
// otherwise (see default_mode()).
#include <string>
#include <vector>

namespace vesk {

class conf {
 public:
  struct mode_record {
    std::string ip;
    bool is_debug = false;
    bool is_test = false;
    bool is_balancing_test = false;
    bool is_balancing_test_auto_level_up = false;
    bool is_tap_dragon_auto_attak = false;
    bool is_fast_test = false;
    bool is_fps_test = false;
    bool is_server_log_enable = false;
    bool is_story_test = false;
    bool is_stage_jump = false;
    std::string cdn_url;
    std::string base_url;
    std::string gcm_url;
    std::string domain_name;
    bool is_low_spec = false;
    bool use_server = false;
    bool is_mobile = false;
    bool is_play_store = false;
  };

  static constexpr const char* MODE_LOCAL = "local";
  static constexpr const char* MODE_LOCAL_MOBILE = "local_mobile";
  static constexpr const char* MODE_TOOL_LOCAL = "tool_local";
  static constexpr const char* MODE_TOOL_RELEASE = "tool_release";
  static constexpr const char* MODE_RELEASE = "release";
  static constexpr const char* MODE_RELEASE_MOBILE = "release_mobile";
  static constexpr const char* MODE_RELEASE_MOBILE_ONE_STORE = "release_mobile_one_store";

  static constexpr const char* DOMAIN_NAME_LOCAL = "vesk_beta";
  static constexpr const char* DOMAIN_NAME_RELEASE = "vesk";
  static constexpr const char* CURRENT_VERSION = "1.7.18";
  static constexpr int AD_VERSION_CLIENT = 56;

  // The server addresses are build settings. The desktop build has none of its own:
  // they are all the address given on the command line (empty: no server), followed
  // by the folder of each kind of server.
  static void set_server_base(const std::string& in_base);
  static std::string GAME_SERVER_LOCAL();
  static std::string GAME_SERVER_DEV();
  static std::string GAME_SERVER_RELEASE();
  static std::string GCM_URL_LOCAL();
  static std::string GCM_URL_RELEASE();

  // The desktop default: not a debug row, content read from the application's own
  // folder, no content download.
  static std::string default_mode() { return MODE_RELEASE_MOBILE_ONE_STORE; }
  // Selects a mode of the table for the process and resets its record to the table's
  // values; false (nothing changed) for a name the table does not have.
  static bool select_mode(const std::string& in_name);
  static const std::string& version();
  // This binary as a run's start line names it: the client version and how it was built
  // (optimised or not, sanitized, the compiler), so that runs of two builds in one data
  // folder can be told apart.
  static std::string build_name();
  static std::vector<std::string> mode_names();
  // Whether the named row is a debug row (false for a name the table does not have).
  static bool is_debug_mode(const std::string& in_name);
  // Back to the default mode with the table's values and no server (tests).
  static void clear();

  static std::string server_info_ip();
  static std::string cdnurl();
  static void set_cdnurl(const std::string& in_url);
  static std::string baseurl();
  // The folder the application's own content is read from, ending in "/" ("" reads
  // relative to the working folder).
  static void set_baseurl(const std::string& in_url);
  static std::string gcm_url();
  static bool is_debug();
  static bool is_test();
  static bool is_balancing_test();
  static bool is_balancing_test_auto_level_up();
  static bool is_tap_dragon_auto_attak();
  static bool is_fast_test();
  static void set_is_fast_test(bool in_on);  // tests of the fast-test speed
  static bool is_fps_test();
  static bool is_server_log_enable();
  static bool is_story_test();
  static void set_is_story_test(bool in_on);  // tests of the story-test switch
  static bool is_stage_jump();
  static void set_is_stage_jump(bool in_on);  // tests of the stage-jump switch
  static bool is_mobile();
  static bool is_play_store();
  static std::string domain_name();
  static bool is_low_spec();
  static void set_is_low_spec(bool in_on);
  static bool use_server();
  static void set_use_server(bool in_on);
  // Whether this run has a game server to go back to: one was given and the selected row
  // uses one (tool_local never does, whatever --server says). The server switch above
  // only says whether the game is online now.
  static bool has_game_server();
  static bool is_tool_mode() { return false; }

 private:
  static mode_record& current();
};

}  // namespace vesk
