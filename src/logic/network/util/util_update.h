#pragma once
// The store version check: asks the server-information host for the current client
// version of the build's store and keeps the major and minor update needs. Owned by
// Session; the flags live for the process (the major need is never cleared).
#include <memory>
#include <string>
#include <vector>

namespace vesk::logic::network::util {

class util_update : public std::enable_shared_from_this<util_update> {
 public:
  // -1 server behind or equal, 1 minor update, 2 major update; nullopt-like -2 for a
  // version text that is not three parts.
  static int compare_with_client(const std::string& in_server_version);
  static std::string version_page();

  bool send_current_version_req();
  bool need_major_update() const { return need_major_update_; }
  bool need_minor_update() const { return need_minor_update_; }
  void reset_need_minor_update() { need_minor_update_ = false; }
  // Whether the server named a version newer than this client (kept after the minor
  // need is reset).
  bool newer_version_known() const { return newer_version_known_; }

 private:
  void on_answer(const std::vector<std::string>& in_fields);
  bool need_major_update_ = false;
  bool need_minor_update_ = false;
  bool newer_version_known_ = false;
};

}  // namespace vesk::logic::network::util
