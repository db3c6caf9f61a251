// Start-up refusals of the game binary: each gives one short line that says what is
// wrong, and the game does not start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct refusal {
  const char* name;
  std::string args;
  const char* says;  // part of the message
};

TEST(command_line_test, bad_arguments_are_refused_with_a_short_message) {
  const fs::path dir = fs::path(VESK_BINARY_DIR) / "test-tmp" / "command-line";
  fs::remove_all(dir);
  fs::create_directories(dir);
  // A data folder that cannot be made: its parent is a file.
  std::ofstream(dir / "a-file") << "x";
  // A writable data folder whose store cannot be written: storage.db is a folder.
  fs::create_directories(dir / "blocked-store" / "storage.db");
  const std::string ok_data = " --data-dir '" + (dir / "data").string() + "'";
  const refusal cases[] = {
      {"negative frames", "--headless --frames -1" + ok_data, "--frames"},
      {"frames not a number", "--headless --frames lots" + ok_data, "--frames"},
      {"unknown mode", "--headless --mode fast" + ok_data, "valid modes: local, local_mobile"},
      {"unwritable data folder", "--headless --data-dir '" + (dir / "a-file" / "data").string() + "'",
       "cannot save into"},
      // A window is paced by the display; only a headless run can go fast.
      {"fast with a window", "--fast --frames 1" + ok_data, "--fast requires --headless"},
      {"unwritable store", "--headless --data-dir '" + (dir / "blocked-store").string() + "'",
       "cannot save into the store"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path err_file = dir / "stderr.txt";
    const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 20 '" + std::string(VESK_GAME_BINARY) +
                            "' " + c.args + " > /dev/null 2> '" + err_file.string() + "'";
    const int rc = std::system(cmd.c_str());
    std::ifstream in(err_file);
    std::stringstream err;
    err << in.rdbuf();
    EXPECT_NE(rc, 0);
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    EXPECT_LT(err.str().size(), 400u) << err.str();
  }
}

}  // namespace
