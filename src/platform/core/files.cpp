/*
 * Locates the data folder and reads or replaces whole files. storage_files turns each relative
 * name into a full path through resolve(), where an empty result means the name was refused, and
 * hands accepted paths to read_file or write_file. The root is looked up anew for each accepted
 * name, so set_data_root affects later calls; the mutex guards that override, not the file
 * operations.
 */
#include "platform/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <system_error>
#include <vector>

namespace vesk::platform {

namespace fs = std::filesystem;

namespace {

std::mutex& root_mutex() {
  static std::mutex m;
  return m;
}
fs::path& root_override() {
  static fs::path p;
  return p;
}

fs::path default_data_root() {
  // A variable that is set but empty counts as unset.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return fs::path(xdg) / "vesk";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / "vesk";
  return fs::current_path() / ".vesk";
}

bool write_all(int in_fd, std::string_view in_bytes) {
  const char* at = in_bytes.data();
  std::size_t left = in_bytes.size();
  while (left > 0) {
    // write may take only part of the bytes, so the loop offers the rest again. EINTR means a
    // signal came before any byte was written, so the same call is repeated.
    ssize_t n = ::write(in_fd, at, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    at += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

void set_data_root(const fs::path& in_path) {
  std::lock_guard lock(root_mutex());
  root_override() = in_path;
}

fs::path data_root() {
  std::lock_guard lock(root_mutex());
  return root_override().empty() ? default_data_root() : root_override();
}

std::optional<std::string> read_file(const fs::path& in_path) {
  std::error_code ec;
  if (!fs::is_regular_file(in_path, ec)) return std::nullopt;
  std::ifstream in(in_path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string out;
  auto size = fs::file_size(in_path, ec);
  if (!ec) out.reserve(static_cast<std::size_t>(size));
  // The last read fails at end of file yet may still deliver bytes, which gcount reports: 70000
  // bytes arrive as 65536 and then 4464.
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) out.append(buffer, static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return std::nullopt;
  return out;
}

bool write_file(const fs::path& in_path, std::string_view in_bytes) {
  static std::atomic<unsigned> counter{0};
  std::error_code ec;
  if (in_path.empty() || !in_path.has_filename()) return false;
  if (in_path.has_parent_path()) fs::create_directories(in_path.parent_path(), ec);
  // The temporary sits next to the target so the rename stays on one file system.
  fs::path temp = in_path;
  // Process id and counter give concurrent writers separate temporaries, even for the same target.
  temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // The bytes are synced before the rename, so the target name is not switched to data that has
  // yet to reach the disk.
  bool ok = write_all(fd, in_bytes) && ::fsync(fd) == 0;
  // close stands first in the expression so that it runs even after a failed write.
  ok = (::close(fd) == 0) && ok;
  if (ok) {
    fs::rename(temp, in_path, ec);
    ok = !ec;
  }
  if (!ok) fs::remove(temp, ec);
  return ok;
}

storage_files& storage_files::getInstance() {
  static storage_files instance;
  return instance;
}

fs::path storage_files::root() const { return data_root() / "storage"; }

fs::path storage_files::resolve(const std::string& in_rel) const {
  if (in_rel.empty() || in_rel.front() == '/') return {};
  for (char c : in_rel) {
    if (c == '\\' || c == '\0') return {};
  }
  // A drive prefix such as "C:" means the name was meant for another machine's root.
  if (in_rel.size() >= 2 && in_rel[1] == ':') return {};
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= in_rel.size()) {
    std::size_t slash = in_rel.find('/', start);
    if (slash == std::string::npos) slash = in_rel.size();
    std::string part = in_rel.substr(start, slash - start);
    start = slash + 1;
    if (part.empty() || part == ".") continue;
    // ".." drops the part collected before it: "a/b/../c" gives a/c, while "a/../../b" is refused
    // at the second ".." because no part is left to drop.
    if (part == "..") {
      if (parts.empty()) return {};  // would climb out of the folder
      parts.pop_back();
      continue;
    }
    parts.push_back(std::move(part));
  }
  if (parts.empty()) return {};  // names the folder itself, not a file in it
  fs::path out = root();
  for (const auto& part : parts) out /= part;
  return out;
}

std::optional<std::string> storage_files::read(const std::string& in_rel) const {
  fs::path path = resolve(in_rel);
  if (path.empty()) return std::nullopt;
  return read_file(path);
}

bool storage_files::write(const std::string& in_rel, std::string_view in_bytes) {
  fs::path path = resolve(in_rel);
  if (path.empty()) return false;
  return write_file(path, in_bytes);
}

bool storage_files::exists(const std::string& in_rel) const {
  fs::path path = resolve(in_rel);
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

bool storage_files::remove(const std::string& in_rel) {
  fs::path path = resolve(in_rel);
  if (path.empty()) return false;
  std::error_code ec;
  // symlink_status looks at the link itself, so a dangling link still counts as present and is
  // removed. Directories are turned away first because fs::remove would delete an empty one.
  auto status = fs::symlink_status(path, ec);
  if (fs::is_directory(status)) return false;
  if (!fs::exists(status)) return true;
  return fs::remove(path, ec) && !ec;
}

}  // namespace vesk::platform
