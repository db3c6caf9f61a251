#pragma once
// Shared pieces of the fuzz targets: quiet start-up, a private scratch folder per
// process and a picture to hang regions on.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace vesk::fuzz {

inline std::string_view as_text(const uint8_t* in_data, size_t in_size) {
  return {reinterpret_cast<const char*>(in_data), in_size};
}

// A fresh folder under $TMPDIR (or /tmp) named after the target and the process, removed
// again at a normal exit. libFuzzer often ends the process without running exit
// handlers, so folders left by processes that are gone are removed on the next start.
inline const std::filesystem::path& scratch_dir(const char* in_name) {
  static const std::filesystem::path dir = [in_name] {
    const char* tmp = std::getenv("TMPDIR");
    std::filesystem::path base = tmp && *tmp ? tmp : "/tmp";
    const std::string prefix = "vesk-fuzz-" + std::string(in_name) + "-";
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(base, ec)) {
      const std::string n = e.path().filename().string();
      if (n.rfind(prefix, 0) != 0) continue;
      const std::string pid = n.substr(prefix.size());
      if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
      if (::kill(static_cast<pid_t>(std::stol(pid)), 0) != 0 && errno == ESRCH)
        std::filesystem::remove_all(e.path(), ec);
    }
    auto p = base / (prefix + std::to_string(::getpid()));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(scratch_dir(nullptr), ec);
    });
    return p;
  }();
  return dir;
}

[[noreturn]] inline void fail(const std::string& in_what) {
  std::fprintf(stderr, "FUZZ FAILURE: %s\n", in_what.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace vesk::fuzz
