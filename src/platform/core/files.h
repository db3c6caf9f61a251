#pragma once
// The data folder of the process and the storage folder under it (<data_root>/storage),
// where downloaded and generated files live. Names handed to storage_files come from
// outside (zip entries, server replies), so every name is checked to stay inside the
// folder. Writes go to a temporary file that is renamed into place, so a crash never
// leaves half a file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vesk::platform {

// The data folder: set by --data-dir; else $XDG_DATA_HOME/vesk, else $HOME/.local/share/vesk.
void set_data_root(const std::filesystem::path& in_path);
// An empty path restores the default.
std::filesystem::path data_root();

// Whole-file helpers for absolute paths (tools, tests). write_file creates parent
// folders and replaces the file atomically.
std::optional<std::string> read_file(const std::filesystem::path& in_path);
[[nodiscard]] bool write_file(const std::filesystem::path& in_path, std::string_view in_bytes);

class storage_files {
 public:
  static storage_files& getInstance();

  // <data_root>/storage
  std::filesystem::path root() const;
  // The full path of a relative name, or an empty path when the name is absolute, has a
  // drive or root prefix, contains a backslash or a NUL, or climbs out with "..".
  std::filesystem::path resolve(const std::string& in_rel) const;
  std::optional<std::string> read(const std::string& in_rel) const;
  // Create-or-truncate; creates parent folders.
  [[nodiscard]] bool write(const std::string& in_rel, std::string_view in_bytes);
  bool exists(const std::string& in_rel) const;
  // True when the file is gone afterwards; false for a bad name or a failed removal.
  bool remove(const std::string& in_rel);

 private:
  storage_files() = default;
};

}  // namespace vesk::platform
