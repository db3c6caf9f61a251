// A downloaded content archive through the reader and its write step. The storage
// folder lies deep inside a scratch tree and the working folder sits beside it, so a
// name that climbs out of the storage folder (or a relative write) lands somewhere this
// target can see. After each input the scratch tree must hold nothing outside the
// storage folder, and no absolute entry name may have appeared on disk.
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/core/clock.h"
#include "platform/core/event_loop.h"
#include "platform/core/files.h"
#include "update/util_unzip.h"

namespace fs = std::filesystem;
using namespace vesk;

namespace {

struct scratch_tree {
  fs::path top, cwd, root, storage;
  std::set<fs::path> expected;
};

scratch_tree& tree() {
  static scratch_tree t = [] {
    scratch_tree s;
    s.top = fuzz::scratch_dir("zip");
    s.cwd = s.top / "cwd";
    s.root = s.top / "a" / "b" / "c" / "root";
    s.storage = s.root / "storage";
    fs::create_directories(s.cwd);
    fs::create_directories(s.storage);
    for (auto p : {s.cwd, s.top / "a", s.top / "a" / "b", s.top / "a" / "b" / "c", s.root, s.storage})
      s.expected.insert(p);
    if (::chdir(s.cwd.c_str()) != 0) fuzz::fail("cannot enter " + s.cwd.string());
    platform::set_data_root(s.root);
    return s;
  }();
  return t;
}

// Names of the local headers, read the simple way (every "PK\3\4" in the bytes).
std::vector<std::string> absolute_names(std::string_view in_bytes) {
  std::vector<std::string> out;
  for (size_t at = in_bytes.find("PK\x03\x04"); at != std::string_view::npos && at + 30 <= in_bytes.size();
       at = in_bytes.find("PK\x03\x04", at + 1)) {
    size_t len = static_cast<unsigned char>(in_bytes[at + 26]) | static_cast<unsigned char>(in_bytes[at + 27]) << 8;
    if (at + 30 + len > in_bytes.size()) continue;
    std::string name(in_bytes.substr(at + 30, len));
    auto nul = name.find('\0');
    if (nul != std::string::npos) name.resize(nul);
    if (!name.empty() && name.front() == '/') out.push_back(name);
  }
  return out;
}

void check_tree(const scratch_tree& in_t) {
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(in_t.top, ec); it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (ec) fuzz::fail("cannot walk the scratch tree: " + ec.message());
    const fs::path& p = it->path();
    if (p == in_t.storage) {
      it.disable_recursion_pending();
      continue;
    }
    if (!in_t.expected.count(p)) fuzz::fail("written outside the storage folder: " + p.string());
  }
}

}  // namespace

// The target works in its own folder, so the corpus and artifact paths on the command
// line are made absolute first.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<std::string> args;
  static std::vector<char*> ptrs;
  for (int i = 0; i < *argc; ++i) {
    std::string a = (*argv)[i];
    if (i > 0 && !a.empty() && a[0] != '-') {
      a = fs::absolute(a).string();
    } else {
      for (const char* flag : {"-artifact_prefix=", "-exact_artifact_path=", "-dict="}) {
        const std::string f = flag;
        if (a.rfind(f, 0) == 0 && a.size() > f.size() && a[f.size()] != '/') {
          const bool folder = a.back() == '/';
          a = f + fs::absolute(a.substr(f.size())).string() + (folder ? "/" : "");
        }
      }
    }
    args.push_back(a);
  }
  for (auto& a : args) ptrs.push_back(a.data());
  ptrs.push_back(nullptr);
  *argv = ptrs.data();
  tree();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& t = tree();
  const std::string_view bytes = fuzz::as_text(data, size);
  auto clock = platform::install_fake_clock();
  auto& loop = platform::event_loop::getInstance();

  std::vector<std::pair<std::string, bool>> absolute;
  for (auto& n : absolute_names(bytes)) absolute.emplace_back(n, fs::exists(fs::path(n)));

  bool done = false;
  {
    update::util_unzip unzip;
    const std::string archive(bytes);
    const bool started = unzip.uncompress(archive, [&](bool, const std::string&) { done = true; });
    // One entry is written per 1 ms tick; an archive of this size cannot need more ticks.
    for (size_t tick = 0; !done && tick <= size + 2; ++tick) {
      clock->advance(update::util_unzip::INTERVAL);
      loop.run_timers();
    }
    if (started && !done) fuzz::fail("the unpacking never reported its end");
  }

  check_tree(t);
  for (auto& [name, existed] : absolute)
    if (!existed && fs::exists(fs::path(name))) fuzz::fail("wrote the absolute name " + name);

  std::error_code ec;
  fs::remove_all(t.storage, ec);
  fs::create_directories(t.storage, ec);
  loop.clear();
  platform::set_clock(nullptr);
  return 0;
}
