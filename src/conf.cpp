/*
 * Keeps the selected mode's name and a private copy of its table row as the process-wide settings,
 * which the plain accessors read and the setters write. The table itself never changes, so a
 * setter's value lasts until the next successful select_mode(). Rows hold a short address kind
 * instead of an address; it is joined to the server base at each read, so the base may be set
 * before or after the mode.
 */
#include "conf.h"

#include <map>

#include "platform/core/trace.h"

namespace vesk {

namespace {

// Address kinds of the table, resolved against the server base at read time.
constexpr const char* KIND_D = "D";
constexpr const char* KIND_R = "R";
constexpr const char* KIND_L = "L";
constexpr const char* KIND_PL = "PL";
constexpr const char* KIND_PR = "PR";

std::string& server_base() {
  static std::string base;
  return base;
}

std::string resolve(const std::string& in_kind) {
  const std::string& base = server_base();
  // No base means no server: the result is empty, not a bare folder name, and has_game_server()
  // relies on that.
  if (base.empty()) return "";
  std::string b = base;
  // Adds the slash only when it is missing, so "srv" and "srv/" both give "srv/vesk_beta/" for
  // kind D. Reading back() needs the empty check above.
  if (b.back() != '/') b += '/';
  if (in_kind == KIND_D) return b + "vesk_beta/";
  if (in_kind == KIND_R || in_kind == KIND_L) return b + "vesk/";
  if (in_kind == KIND_PL) return b + "finch/";
  if (in_kind == KIND_PR) return b + "finch_gcm/";
  return "";
}

// Fills only the fields in which the rows differ; the others, such as the content addresses and
// the low-spec flag, keep the record's defaults of empty or false. The ip and gcm arguments are
// address kinds, not addresses.
conf::mode_record row(const char* ip, bool debug, bool test, bool server_log, const char* gcm, const char* domain,
                      bool use_server, bool mobile, bool play_store) {
  conf::mode_record r;
  r.ip = ip;
  r.is_debug = debug;
  r.is_test = test;
  r.is_server_log_enable = server_log;
  r.gcm_url = gcm;
  r.domain_name = domain;
  r.use_server = use_server;
  r.is_mobile = mobile;
  r.is_play_store = play_store;
  return r;
}

const std::map<std::string, conf::mode_record>& table() {
  // Built on first call and constant from then on, which lets has_game_server() read a row's
  // original values after the selected copy has been changed.
  static const std::map<std::string, conf::mode_record> t = {
      {conf::MODE_LOCAL, row(KIND_D, true, true, false, KIND_PL, "vesk_beta", true, false, false)},
      {conf::MODE_LOCAL_MOBILE, row(KIND_D, true, true, true, KIND_PL, "vesk_beta", true, true, true)},
      {conf::MODE_TOOL_LOCAL, row(KIND_L, true, true, false, KIND_PL, "vesk_beta", false, false, false)},
      {conf::MODE_TOOL_RELEASE, row(KIND_R, true, false, false, KIND_PR, "vesk", true, false, false)},
      {conf::MODE_RELEASE, row(KIND_R, true, false, false, KIND_PR, "vesk", true, false, false)},
      {conf::MODE_RELEASE_MOBILE, row(KIND_R, false, false, true, KIND_PR, "vesk", true, true, true)},
      {conf::MODE_RELEASE_MOBILE_ONE_STORE, row(KIND_R, false, false, true, KIND_PR, "vesk", true, true, false)},
  };
  return t;
}

struct selection {
  std::string name = conf::default_mode();
  // A copy of the row, so setters cannot reach the table. at() throws for a missing name, so the
  // default mode must keep its row.
  conf::mode_record record = table().at(conf::default_mode());
};

selection& selected() {
  static selection s;
  return s;
}

}  // namespace

// A mutable reference into the selection, through which the setters write.
conf::mode_record& conf::current() { return selected().record; }

void conf::set_server_base(const std::string& in_base) { server_base() = in_base; }
std::string conf::GAME_SERVER_LOCAL() { return resolve(KIND_L); }
std::string conf::GAME_SERVER_DEV() { return resolve(KIND_D); }
std::string conf::GAME_SERVER_RELEASE() { return resolve(KIND_R); }
std::string conf::GCM_URL_LOCAL() { return resolve(KIND_PL); }
std::string conf::GCM_URL_RELEASE() { return resolve(KIND_PR); }

bool conf::select_mode(const std::string& in_name) {
  auto it = table().find(in_name);
  // Checked before anything is written, so an unknown name leaves both the name and the record as
  // they were.
  if (it == table().end()) return false;
  selected().name = in_name;
  // Replaces the whole record, so values set at run time are lost even when the same mode is
  // selected again; set the content addresses after the mode.
  selected().record = it->second;
  return true;
}

// The selected mode's name, such as "release"; the client's number is CURRENT_VERSION. The
// reference follows later selections, so copy it to keep the old name.
const std::string& conf::version() { return selected().name; }

std::string conf::build_name() {
  // An optimised build without the sanitizer gives "1.7.18 (optimised", then the compiler's part
  // and the closing bracket.
  std::string out = std::string(CURRENT_VERSION) + " (";
#ifdef __OPTIMIZE__
  out += "optimised";
#else
  out += "unoptimised";
#endif
#if defined(__SANITIZE_ADDRESS__)
  out += ", sanitized";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  // Clang tells of the sanitizer through __has_feature. The test is nested because a preprocessor
  // without that macro could not parse the call.
  out += ", sanitized";
#endif
#endif
#if defined(__clang__)
  // Tested before __GNUC__, which clang defines too; the other order would name clang builds gcc.
  out += ", clang " __clang_version__;
#elif defined(__GNUC__)
  out += ", gcc " __VERSION__;
#endif
  return out + ")";
}

std::vector<std::string> conf::mode_names() {
  std::vector<std::string> out;
  // The map is sorted, so the names come in alphabetical order, "local" first and "tool_release"
  // last.
  for (const auto& [name, r] : table()) out.push_back(name);
  return out;
}

bool conf::is_debug_mode(const std::string& in_name) {
  auto it = table().find(in_name);
  return it != table().end() && it->second.is_debug;
}

void conf::clear() {
  // Selecting the default also drops every value the setters wrote.
  select_mode(default_mode());
  server_base().clear();
}

std::string conf::server_info_ip() { return resolve(current().ip); }
std::string conf::cdnurl() { return current().cdn_url; }
void conf::set_cdnurl(const std::string& in_url) { current().cdn_url = in_url; }
std::string conf::baseurl() { return current().base_url; }
void conf::set_baseurl(const std::string& in_url) { current().base_url = in_url; }
std::string conf::gcm_url() { return resolve(current().gcm_url); }
bool conf::is_debug() { return current().is_debug; }
bool conf::is_test() { return current().is_test; }
bool conf::is_balancing_test() { return current().is_balancing_test; }
bool conf::is_balancing_test_auto_level_up() { return current().is_balancing_test_auto_level_up; }
bool conf::is_tap_dragon_auto_attak() { return current().is_tap_dragon_auto_attak; }
bool conf::is_fast_test() { return current().is_fast_test; }
void conf::set_is_fast_test(bool in_on) { current().is_fast_test = in_on; }
bool conf::is_fps_test() { return current().is_fps_test; }
bool conf::is_server_log_enable() { return current().is_server_log_enable; }
bool conf::is_story_test() { return current().is_story_test; }
void conf::set_is_story_test(bool in_on) { current().is_story_test = in_on; }
bool conf::is_stage_jump() { return current().is_stage_jump; }
void conf::set_is_stage_jump(bool in_on) { current().is_stage_jump = in_on; }
bool conf::is_mobile() { return current().is_mobile; }
bool conf::is_play_store() { return current().is_play_store; }
std::string conf::domain_name() { return current().domain_name; }
bool conf::is_low_spec() { return current().is_low_spec; }
void conf::set_is_low_spec(bool in_on) { current().is_low_spec = in_on; }
bool conf::use_server() { return current().use_server; }

bool conf::has_game_server() {
  const auto row = table().find(selected().name);
  // Reads the table's row, not the selected copy that set_use_server() changes. In "release" with
  // base "srv", set_use_server(false) makes use_server() false while this stays true; in
  // "tool_local" the address resolves but the row's false decides.
  return !server_info_ip().empty() && row != table().end() && row->second.use_server;
}

void conf::set_use_server(bool in_on) {
  // Traced in debug modes only; the switch is written in every mode.
  if (is_debug()) platform::trace("conf", std::string("use server set : ") + (in_on ? "true" : "false"));
  current().use_server = in_on;
}

}  // namespace vesk
