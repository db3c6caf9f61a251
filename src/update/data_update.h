#pragma once
// Keeps the downloadable content in the storage folder up to date with the content
// server: reads the stored version ("version/version.json"), asks the server for its
// version, then fetches one full archive or the part archives in order, unpacks them
// and writes the new number. A run ends in "resource_load_complete" or holds the player
// at a popup whose confirmation retries; it never waits silently: a refused or lost
// version request counts as no network, a version file that does not parse counts as
// version 0, and a bad archive counts as a failed download. Owned by the entry object.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "logic/util/timeout_obj.h"
#include "platform/core/owner_token.h"

namespace vesk::update {

class util_unzip;

class data_update {
 public:
  static constexpr const char* TAG = "data_update";
  static constexpr const char* VERSION_FILENAME = "version/version.json";
  static constexpr const char* VERSION_REQUEST = "version_info_req.php";
  // The request queue drops a stalled request after 15 s without an answer; past this
  // limit the version request counts as lost.
  static constexpr double VERSION_REPLY_LIMIT_MS = 20000;
  static constexpr int FULL_RETRIES = 3;
  static constexpr int PART_LIMIT = 10;

  data_update();
  ~data_update();
  data_update(const data_update&) = delete;
  data_update& operator=(const data_update&) = delete;

  bool update();
  bool clear();

  uint32_t current_version() const { return current_version_; }
  uint32_t server_version() const { return server_version_; }
  int loaded_all_files_fail_count() const { return loaded_all_files_fail_count_; }

  // The content server's base address, ending in "/" (a deployment setting; empty by
  // default in the desktop build).
  static void set_server_url(const std::string& in_url);
  static std::string server_url();
  // The archive of a version: full (all/) or part (part/), with the debug and iOS folders.
  static std::string archive_url(bool in_full, uint32_t in_version);
  // The check file whose presence proves the content is unpacked.
  static std::string check_file_url();

 private:
  void load_server_version();
  void on_server_version(const std::vector<std::string>& in_fields);
  void on_version_request_lost();
  void check_complete_load(bool in_from_part);
  void show_resource_load_confirm();
  void start_load_file();
  void load_all_files();
  void on_all_files_failed();
  void check_load_part_file();
  void complete_update_resource_file();
  void complete();
  bool save_version(uint32_t in_version);
  void show_network_error(std::function<void()> in_on_confirm);
  void trace(const std::string& in_text) const;
  // Wraps a callback so that it runs only while this run of this updater is current.
  template <class F>
  auto guard(F&& in_fn);

  std::unique_ptr<util_unzip> unzip_;
  logic::util::timeout_obj timeout_obj_;
  logic::util::timeout_obj reply_timer_;
  logic::util::timeout_obj save_timer_;
  uint32_t current_version_ = 0;
  uint32_t server_version_ = 0;
  int loaded_all_files_fail_count_ = 0;
  // The last full archive arrived but could not be installed (not a network failure).
  bool last_archive_damaged_ = false;
  bool waiting_reply_ = false;
  // The current run's calls (renewed by each update) and the updater's own.
  platform::owner_token run_;
  platform::owner_token life_;
};

}  // namespace vesk::update
