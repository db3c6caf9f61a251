#pragma once
// The six requests that read and change the link between a game-service account and a
// game account, and the platform save version the save synchronisation compares with
// the local one. Owned by Session, which forwards its operations under the same names.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vesk::logic::network::util {

class util_platform : public std::enable_shared_from_this<util_platform> {
 public:
  // 0 on iOS builds, 1 otherwise; the desktop counts as the latter.
  static int32_t platform_type();

  bool platform_get_req(int32_t in_type, const std::string& in_id);
  bool platform_add_req(int32_t in_type, const std::string& in_id, const std::string& in_uid, int32_t in_version);
  bool platform_version_set_req(int32_t in_type, const std::string& in_id, int32_t in_version);
  bool platform_version_get_req();
  bool platform_version_add_req(const std::string& in_uid);
  bool platform_remove_req(int32_t in_type, const std::string& in_id);

  // A version request was accepted and its answer has not come.
  bool is_version_request_running() const { return version_running_; }
  // The transport dropped its queue: a version request in it will never be answered.
  void on_queue_dropped() { version_running_ = false; }
  void clear() {
    version_running_ = false;
    server_version_ = -1;
  }

  // The save version the server was last told or answered in this run (the link, the
  // version set, a version answer); -1 before any.
  int32_t server_version() const { return server_version_; }
  void note_server_version(int32_t in_version) { server_version_ = in_version; }

 private:
  // The link; in_raise_device: the device's own version is raised to the one it tells.
  bool send_link(int32_t in_type, const std::string& in_id, const std::string& in_uid, int32_t in_version,
                 bool in_raise_device);
  void on_get_answer(const std::vector<std::string>& in_fields);
  void on_add_answer(const std::vector<std::string>& in_fields);
  // The save version's answer handed to the save synchronisation.
  static void apply_version_answer(const std::vector<std::string>& in_fields);

  bool version_running_ = false;
  int32_t server_version_ = -1;
};

}  // namespace vesk::logic::network::util
