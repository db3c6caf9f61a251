// The game binary's command line: each refusal gives one short line that says what is
// wrong and the usage line, exits with status 2, and the game does not start; --help
// lists the modes; a normal exit leaves a closed store and a log of what failed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "conf.h"

namespace {

namespace fs = std::filesystem;

struct run_result {
  int status = -1;  // the exit status, -1 when the process did not exit normally
  std::string out;
  std::string err;
};

std::string read_all(const fs::path& in_path) {
  std::ifstream in(in_path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class command_line_test : public testing::Test {
 protected:
  void SetUp() override {
    // A folder of the test's own: CTest runs the tests of this file side by side.
    dir_ = fs::path(VESK_BINARY_DIR) / "test-tmp" / "command-line" /
           testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }

  // Runs the game with in_args (the environment of a machine without a display, where
  // the dummy video driver is named; in_env prefixes the command otherwise).
  run_result run(const std::string& in_args, const std::string& in_env = "SDL_VIDEODRIVER=dummy") const {
    const fs::path out_file = dir_ / "stdout.txt";
    const fs::path err_file = dir_ / "stderr.txt";
    const std::string cmd = in_env + " SDL_AUDIODRIVER=dummy timeout 30 '" + std::string(VESK_GAME_BINARY) + "' " +
                            in_args + " > '" + out_file.string() + "' 2> '" + err_file.string() + "'";
    const int rc = std::system(cmd.c_str());
    run_result r;
    if (rc != -1 && WIFEXITED(rc)) r.status = WEXITSTATUS(rc);
    r.out = read_all(out_file);
    r.err = read_all(err_file);
    return r;
  }

  std::string data_arg(const std::string& in_name = "data") const {
    return " --data-dir '" + (dir_ / in_name).string() + "'";
  }

  fs::path dir_;
};

struct refusal {
  const char* name;
  std::string args;
  const char* says;  // part of the message
};

TEST_F(command_line_test, every_refusal_exits_with_status_2_and_the_usage_line) {
  // A data folder that cannot be made: its parent is a file.
  std::ofstream(dir_ / "a-file") << "x";
  // A writable data folder whose store cannot be written: storage.db is a folder.
  fs::create_directories(dir_ / "blocked-store" / "storage.db");
  const std::string ok_data = data_arg();
  const std::string missing = (dir_ / "missing").string();
  const refusal cases[] = {
      {"negative frames", "--frames -1" + ok_data, "--frames"},
      {"frames not a number", "--frames lots" + ok_data, "--frames"},
      {"frames without a value", ok_data + " --frames", "--frames"},
      {"unknown flag", "--fullscreen" + ok_data, "--fullscreen"},
      {"unknown mode", "--mode fast" + ok_data, "valid modes: local, local_mobile"},
      {"unwritable data folder", "--data-dir '" + (dir_ / "a-file" / "data").string() + "'", "cannot save into"},
      {"screenshot of no frame", "--frames 0 --screenshot '" + (dir_ / "shot.png").string() + "'" + ok_data,
       "--screenshot"},
      {"screenshot into a missing folder", "--frames 1 --screenshot '" + missing + "/shot.png'" + ok_data,
       "no such folder"},
      {"missing content folder", "--frames 1 --assets-dir '" + missing + "'" + ok_data, "--assets-dir"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const run_result r = run("--headless " + c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage: vesk"), std::string::npos) << r.err;
    EXPECT_LT(r.err.size(), 600u) << r.err;
  }
  // A window is paced by the display; only a headless run can go fast.
  const run_result windowed = run("--fast --frames 1" + ok_data);
  EXPECT_EQ(windowed.status, 2);
  EXPECT_NE(windowed.err.find("--fast requires --headless"), std::string::npos) << windowed.err;
  // A window with no display to show it on: SDL would fall back to drawing nowhere.
  const run_result unseen =
      run("--frames 60" + ok_data, "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER");
  EXPECT_EQ(unseen.status, 2);
  EXPECT_NE(unseen.err.find("no display to open the window on"), std::string::npos) << unseen.err;
  EXPECT_NE(unseen.err.find("--headless"), std::string::npos) << unseen.err;
  EXPECT_NE(unseen.err.find("usage: vesk"), std::string::npos) << unseen.err;
  // Refused, not made on the way.
  EXPECT_FALSE(fs::exists(missing));
  EXPECT_FALSE(fs::exists(dir_ / "shot.png"));
}

TEST_F(command_line_test, help_lists_every_mode_and_names_the_debug_rows) {
  const run_result r = run("--help");
  EXPECT_EQ(r.status, 0);
  for (const char* mode :
       {"local", "local_mobile", "tool_local", "tool_release", "release", "release_mobile", "release_mobile_one_store"})
    EXPECT_NE(r.out.find(mode), std::string::npos) << mode;
  const auto debug = r.out.find("debug rows");
  ASSERT_NE(debug, std::string::npos) << r.out;
  // The plain release row is a debug row; the two phone release rows are not.
  const std::string debug_list = r.out.substr(debug, r.out.find(')', debug) - debug);
  EXPECT_NE(debug_list.find(" release,"), std::string::npos) << debug_list;
  EXPECT_EQ(debug_list.find("release_mobile"), std::string::npos) << debug_list;
}

// The content folder the second line of a run's logs names without --assets-dir: assets/
// beside the binary or in its parent folder, or none (a checkout holds no content).
std::string default_content_line() {
  const fs::path bin = fs::path(VESK_GAME_BINARY).parent_path();
  const fs::path beside = bin / "assets";
  const fs::path parent = bin.parent_path() / "assets";
  if (fs::is_directory(beside)) return "content folder " + beside.string();
  if (fs::is_directory(parent)) return "content folder " + parent.string();
  return "content folder none (neither " + beside.string() + " nor " + parent.string() +
         " is a folder): the game runs on placeholders";
}

// Every run's first line names its row, its build and the game server given, and the next
// one the content folder it reads. An offline start, with no server given or with one that
// cannot be reached, then leaves one warning for the player to hand over: why the game is
// offline, and what ends it. Neither signed in, so a phone row (the default one) comes back
// only when the game signs in again.
// The requests the boot and the lobby make offline are refused without a warning each. (The
// address list a server answers without an address is the session's test: a fast run's
// clock does not wait for a live server's answer.)
TEST_F(command_line_test, a_normal_exit_closes_the_store_and_an_offline_start_leaves_one_warning) {
  struct row {
    const char* name;
    const char* args;
    const char* warning;
    const char* server;  // how the start line names the game server
  };
  const std::string until = "; online features are refused until the game signs in again";
  for (const row& c : {row{"no_server", "",
                           "[Session] offline: no game server given; online features are refused for this run, until "
                           "the game is started with --server in a row that uses one",
                           ", game server none given"},
                       // Nothing listens on the discard port of the loopback address.
                       row{"unreachable", " --server http://127.0.0.1:9/",
                           "[Session] offline: the game server cannot be reached: http://127.0.0.1:9/",
                           ", game server http://127.0.0.1:9/"}}) {
    SCOPED_TRACE(c.name);
    // Long enough to reach the lobby, whose arrival sends the background requests.
    const run_result r = run(std::string("--headless --fast --frames 3000") + c.args + data_arg(c.name));
    ASSERT_EQ(r.status, 0) << r.err;
    const fs::path data = dir_ / c.name;
    EXPECT_TRUE(fs::exists(data / "storage.db"));
    EXPECT_FALSE(fs::exists(data / "storage.db-wal"));
    EXPECT_FALSE(fs::exists(data / "storage.db-shm"));
    std::istringstream warnings(read_all(data / "vesk-warnings.log"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(warnings, line);) lines.push_back(line);
    // The run's start line and its content folder, then its one warning.
    ASSERT_EQ(lines.size(), 3u) << read_all(data / "vesk-warnings.log");
    EXPECT_NE(lines[0].find(std::string(" I [main] start: row release_mobile_one_store, build ") +
                            vesk::conf::CURRENT_VERSION + " ("),
              std::string::npos)
        << lines[0];
    EXPECT_TRUE(lines[0].ends_with(c.server)) << lines[0];
    EXPECT_TRUE(lines[1].ends_with(" I [main] " + default_content_line())) << lines[1];
    const std::string& warning = lines[2];
    EXPECT_NE(warning.find(c.warning), std::string::npos) << warning;
    EXPECT_EQ(warning.find("refused:"), std::string::npos) << warning;
    EXPECT_TRUE(warning.ends_with(c.name != std::string("no_server") ? until : std::string(c.warning))) << warning;
  }
}

// The row that reads its content from downloads says once, at boot, that without a content
// server it can download none; the rows that read the content folder, and that row given
// a content server, say nothing of it.
TEST_F(command_line_test, a_downloading_row_without_a_content_server_says_so_once) {
  struct row {
    const char* name;
    const char* args;
    int lines;
  };
  const std::string line = "[content] no content server given (--content-server): nothing can be downloaded";
  for (const row& c : {row{"release_mobile", " --mode release_mobile", 1},
                       row{"release_mobile_unreachable", " --mode release_mobile --server http://127.0.0.1:9/", 1},
                       row{"with_content_server", " --mode release_mobile --content-server http://127.0.0.1:9/", 0},
                       row{"default_row", "", 0}, row{"local_mobile", " --mode local_mobile", 0}}) {
    SCOPED_TRACE(c.name);
    const run_result r = run(std::string("--headless --fast --frames 300") + c.args + data_arg(c.name));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string warnings = read_all(dir_ / c.name / "vesk-warnings.log");
    int found = 0;
    for (std::size_t at = warnings.find(line); at != std::string::npos; at = warnings.find(line, at + 1)) ++found;
    EXPECT_EQ(found, c.lines) << warnings;
  }
}

// A fast run with a seed is dated from its fixed start (2026-01-01 00:00:00 UTC), the log
// lines written before the window opens included; one without a seed from the real time.
TEST_F(command_line_test, a_fast_run_with_a_seed_is_dated_from_its_fixed_start) {
  constexpr long long FIXED_START = 1'767'225'600'000LL;
  const long long before =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  struct row {
    const char* name;
    const char* args;
    long long from;
    long long late_by;  // how much later the clock may start (the real time runs on)
  };
  for (const row& c : {row{"seeded", "--seed 3", FIXED_START, 0}, row{"unseeded", "", before, 30'000}}) {
    const run_result r = run(std::string("--headless --fast --frames 600 --mode local ") + c.args + data_arg(c.name));
    ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
    const fs::path data = dir_ / c.name;
    std::istringstream analytics(read_all(data / "analytics.log"));
    long long first_hit = 0;
    ASSERT_TRUE(analytics >> first_hit) << c.name;
    // 600 frames are 10 s of the run's clock.
    EXPECT_GE(first_hit, c.from) << c.name;
    EXPECT_LE(first_hit, c.from + c.late_by + 10'000) << c.name;
  }
  const std::string log = read_all(dir_ / "seeded" / "vesk.log");
  EXPECT_EQ(log.rfind("2026-01-01T00:00:00Z I [main] start: row local, ", 0), 0u) << log.substr(0, 200);
  EXPECT_NE(log.find("\n2026-01-01T00:00:00Z I [main] " + default_content_line() + "\n"), std::string::npos)
      << log.substr(0, 400);
}

// The line after the start names the content folder in every row: the one given, else the
// one found from the binary, else none.
TEST_F(command_line_test, the_second_line_of_a_run_names_its_content_folder) {
  fs::create_directories(dir_ / "content");
  struct row {
    const char* name;
    std::string args;
    std::string line;
  };
  for (const row& c :
       {row{"default_row", "", default_content_line()}, row{"tool_local", " --mode tool_local", default_content_line()},
        row{"given", " --mode local_mobile --assets-dir '" + (dir_ / "content").string() + "'",
            "content folder " + (dir_ / "content").string()}}) {
    SCOPED_TRACE(c.name);
    const run_result r = run("--headless --fast --frames 1" + c.args + data_arg(c.name));
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* file : {"vesk.log", "vesk-warnings.log"}) {
      std::istringstream text(read_all(dir_ / c.name / file));
      std::string start;
      std::string second;
      std::getline(text, start);
      std::getline(text, second);
      EXPECT_NE(start.find(" I [main] start: row "), std::string::npos) << file << ": " << start;
      EXPECT_TRUE(second.ends_with(" I [main] " + c.line)) << file << ": " << second;
    }
  }
}

TEST_F(command_line_test, the_window_carries_the_games_korean_name) {
  const run_result r = run("--frames 2 --mode local" + data_arg());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("[display] window \"베스크\""), std::string::npos) << r.err.substr(0, 400);
}

}  // namespace
