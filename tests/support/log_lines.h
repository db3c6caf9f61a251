#pragma once
// The warnings a test's code leaves in the log file of the data folder: the log is opened
// on a file of its own for the life of the object and closed again after it.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/trace.h"

namespace vesk::test {

class log_lines {
 public:
  explicit log_lines(const std::string& in_name)
      : path_(std::filesystem::path(VESK_BINARY_DIR) / "test-tmp" / (in_name + ".log")) {
    std::filesystem::remove(path_);
    platform::open_log_file(path_);
  }
  ~log_lines() {
    platform::close_log_file();
    std::filesystem::remove(path_);
    // The warnings file beside it, made with the first warning.
    std::filesystem::path warnings = path_;
    warnings.replace_filename(path_.stem().string() + "-warnings" + path_.extension().string());
    std::filesystem::remove(warnings);
  }
  log_lines(const log_lines&) = delete;
  log_lines& operator=(const log_lines&) = delete;

  // The text of each warning line so far, after its level mark: "[tag] text".
  std::vector<std::string> warnings() const {
    std::vector<std::string> out;
    std::ifstream in(path_);
    for (std::string line; std::getline(in, line);)
      if (const auto at = line.find(" W ["); at != std::string::npos) out.push_back(line.substr(at + 3));
    return out;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace vesk::test
