#pragma once
// Game-service sign-in, leaderboards, achievements and cloud files through
// "com.quill.playgameservice.extensionplaygameservice"; statuses "login_ans", "save",
// "load" and "error". Empty ids, contents or file names make no call. Without the
// service the sign-in is answered "login_ans" "fail|unavailable".
#include <any>
#include <string>

#include "com/quill/native_wrapper.h"

namespace vesk::com::quill::playgameservice {

class extensionplaygameservice : public native_wrapper {
 public:
  static constexpr const char* ID = "com.quill.playgameservice.extensionplaygameservice";
  extensionplaygameservice() : native_wrapper(ID) {}
  // A desktop build without game services answers the sign-in at once: not signed in.
  void login(bool in_debug) {
    if (answer_when_absent("login_ans", "fail|unavailable")) return;
    call("login", {in_debug});
  }
  void logout() { call("logout"); }
  void leaderboard_submit(const std::string& in_id, double in_score) {
    if (in_id.empty()) return;
    call("leaderboard_submit", {in_id, in_score});
  }
  void leaderboard_show() { call("leaderboard_show"); }
  // Whether the service shows its leaderboard and achievement screens: only a service that
  // answers false to "has_boards" (the desktop's local one) has none.
  bool has_boards() {
    const std::any answer = call("has_boards");
    const bool* shows = std::any_cast<bool>(&answer);
    return !shows || *shows;
  }
  void achievement_submit(const std::string& in_id) {
    if (in_id.empty()) return;
    call("achievement_submit", {in_id});
  }
  void achievement_show() { call("achievement_show"); }
  void save(const std::string& in_contents, const std::string& in_name) {
    if (in_contents.empty() || in_name.empty()) return;
    call("save", {in_contents, in_name});
  }
  void load(const std::string& in_name) {
    if (in_name.empty()) return;
    call("load", {in_name});
  }
  void finish() { call("finish"); }
};

}  // namespace vesk::com::quill::playgameservice
