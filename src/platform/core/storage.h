#pragma once
// Local storage of named objects (name -> text) in one SQLite file. Each write is one
// transaction, so a crash never leaves half a batch. A damaged database file is moved
// aside (kept, never deleted) and a fresh store is started. Process-wide singleton;
// tests open their own file through open() and reset with clear().
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vesk::platform {

class local_storage {
 public:
  static local_storage& getInstance();
  ~local_storage();
  local_storage(const local_storage&) = delete;
  local_storage& operator=(const local_storage&) = delete;

  // Opens (or creates) the store at in_path, closing any store already open.
  bool open(const std::string& in_path);
  void close();
  bool is_open() const;
  // The path of the open store (empty when closed).
  const std::string& path() const { return path_; }

  // Every call below opens <data_root>/storage.db first when nothing is open yet.
  std::optional<std::string> get(const std::string& in_name) const;
  bool set(const std::string& in_name, const std::string& in_value);
  // All pairs in one transaction: either every pair is stored or none is.
  bool set_many(const std::vector<std::pair<std::string, std::string>>& in_pairs);
  // True when the name is gone afterwards (also when it was never there).
  bool remove(const std::string& in_name);
  std::vector<std::string> names() const;
  // Proves that the store takes writes (a file that opens may still be read-only): a
  // probe write in a transaction that is rolled back. False with last_error() set.
  bool check_writable();

  // Tests: asked before each write with the names it stores; false makes the write fail
  // as a full disk would, and a test may end the process there to stand for a crash.
  // Null for none; clear() takes it away.
  void set_write_check(std::function<bool(const std::vector<std::string>&)> in_check) {
    write_check_ = std::move(in_check);
  }

  // Text of the last failure (empty after a success).
  const std::string& last_error() const { return last_error_; }
  // Closes the store and forgets the path (tests).
  void clear();

 private:
  local_storage();
  bool ensure_open() const;
  bool open_checked(const std::string& in_path);

  struct impl;
  std::unique_ptr<impl> impl_;
  std::string path_;
  std::string failed_path_;
  mutable std::string last_error_;
  std::function<bool(const std::vector<std::string>&)> write_check_;
};

}  // namespace vesk::platform
