#pragma once
// Unpacks one content archive held in memory into the storage folder, one entry per
// 1 ms loop tick, then calls its caller back with the outcome. The archive is checked
// whole before anything is written: an entry that is damaged, cut off, encrypted, of an
// unknown method or named outside the storage folder makes the archive bad and nothing
// of it is written. Each entry is then inflated and its size and CRC-32 checked, and it
// is written under a temporary name in a staging folder; only when every entry passed
// are they renamed into place, so an archive is installed whole or not at all and a bad
// one never touches an installed file. Owned by the resource updater.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/owner_token.h"
#include "update/bytes_data.h"

namespace vesk::update {

class util_unzip {
 public:
  static constexpr const char* TAG = "util_unzip";
  static constexpr double INTERVAL = 1;
  // Under the storage folder: entries wait here until the whole archive passed. No
  // archive entry may be named inside it.
  static constexpr const char* STAGING_FOLDER = ".unzip-staging";

  // Called once: true when every entry was written; otherwise false and the reason.
  using callback = std::function<void(bool in_ok, const std::string& in_error)>;

  util_unzip();
  ~util_unzip();

  // False when cleared, the archive is empty data or the callback is missing.
  bool uncompress(std::string_view in_archive, callback in_callback);
  bool clear();

  // The walk alone (tests and tools): the entries, or false and the reason.
  static bool read_entries(std::string_view in_archive, std::vector<bytes_data>& out_entries, std::string& out_error);

 private:
  void read_data_from_bytes();
  bool read_data_from_bytes_internal(bytes_data& in_entry, std::string& out_error);
  // Renames every staged entry into place, in the order they were written.
  bool install(std::string& out_error);
  void drop_staging();
  void finish(bool in_ok, const std::string& in_error);

  struct staged_entry {
    std::string temp;
    std::string name;
  };
  std::vector<bytes_data> bytes_vec_;
  std::vector<staged_entry> staged_;
  callback callback_;
  bool cleared_ = false;
  uint64_t timer_ = 0;
  // Guards the pending tick: the reader may be gone when it fires.
  platform::owner_token life_;
};

}  // namespace vesk::update
