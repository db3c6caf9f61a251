// The log file of warnings and errors: written in every mode (the debug rows add their
// trace lines), one line per record, kept small by rotation; the warnings file beside it
// keeps the warnings and errors alone.
#include "platform/core/trace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/files.h"

namespace {

namespace fs = std::filesystem;
namespace vp = vesk::platform;

class trace_log_test : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(VESK_BINARY_DIR) / "test-tmp" / "trace-log" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    vp::set_trace_enabled(false);
  }
  void TearDown() override { vp::close_log_file(); }
  std::string read(const fs::path& in_path) { return vp::read_file(in_path).value_or("<missing>"); }
  fs::path dir_;
};

TEST_F(trace_log_test, warnings_and_errors_reach_the_file_with_tracing_off) {
  const fs::path file = dir_ / vp::LOG_FILE_NAME;
  ASSERT_TRUE(vp::open_log_file(file));
  vp::trace("debug", "only for the debug rows");
  vp::trace_warning("storage", "damaged file moved aside");
  vp::trace_error("game_manager", "DATA_ERROR: pet\nforged line");
  const std::string text = read(file);
  EXPECT_EQ(text.find("only for the debug rows"), std::string::npos);
  EXPECT_NE(text.find("Z W [storage] damaged file moved aside\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Z E [game_manager] DATA_ERROR: pet forged line\n"), std::string::npos) << text;
  // Reopened by a later run, the file grows on.
  vp::close_log_file();
  ASSERT_TRUE(vp::open_log_file(file));
  vp::trace_warning("http_connect", "second run");
  EXPECT_EQ(read(file).rfind(text, 0), 0u);
  // No file open: nothing is written and nothing fails.
  vp::close_log_file();
  vp::trace_warning("http_connect", "after close");
  EXPECT_EQ(read(file).find("after close"), std::string::npos);
}

TEST_F(trace_log_test, in_the_debug_rows_every_trace_line_reaches_the_file_once) {
  const fs::path file = dir_ / vp::LOG_FILE_NAME;
  ASSERT_TRUE(vp::open_log_file(file));
  vp::set_trace_enabled(true);
  vp::trace("file_loader", "onFailLoad : /content/monster_ball.xml");
  vp::trace_warning("storage", "damaged file moved aside");
  vp::set_trace_enabled(false);
  const std::string text = read(file);
  EXPECT_NE(text.find("Z T [file_loader] onFailLoad : /content/monster_ball.xml\n"), std::string::npos) << text;
  // A warning is one line at its own level, not a second trace line.
  EXPECT_EQ(text.find("T [storage]"), std::string::npos) << text;
  EXPECT_NE(text.find("Z W [storage] damaged file moved aside\n"), std::string::npos) << text;
}

TEST_F(trace_log_test, the_file_rotates_past_its_limit) {
  const fs::path file = dir_ / "sub" / vp::LOG_FILE_NAME;
  ASSERT_TRUE(vp::open_log_file(file, 300));
  for (int i = 0; i < 40; ++i) vp::trace_warning("net", "line " + std::to_string(i));
  EXPECT_LE(fs::file_size(file), 300u);
  const fs::path old = fs::path(file.string() + ".1");
  ASSERT_TRUE(fs::exists(old));
  EXPECT_LE(fs::file_size(old), 300u);
  EXPECT_NE(read(file).find("line 39\n"), std::string::npos);
  EXPECT_EQ(read(file).find("line 0\n"), std::string::npos);
  std::size_t files = 0;
  for (const auto& e : fs::directory_iterator(file.parent_path()))
    if (e.path().filename().string().rfind(vp::LOG_FILE_NAME, 0) == 0) ++files;
  EXPECT_EQ(files, 2u) << "one current file and one older one";
}

// The debug rows' traces rotate the log's first lines away; the warnings file keeps the
// play's warnings and errors, and holds nothing else. A play without a warning makes none.
TEST_F(trace_log_test, a_plays_warnings_outlast_the_traces_in_their_own_file) {
  const fs::path file = dir_ / vp::LOG_FILE_NAME;
  const fs::path warnings = dir_ / vp::WARNINGS_FILE_NAME;
  ASSERT_TRUE(vp::open_log_file(file, 600));
  vp::set_trace_enabled(true);
  vp::trace("boot", "quiet start");
  EXPECT_FALSE(fs::exists(warnings)) << "no warning yet";
  vp::trace_warning("iap", "cash purchase failed: no store on this device");
  for (int i = 0; i < 60; ++i) vp::trace("battle", "frame " + std::to_string(i));
  vp::trace_error("save", "group pet not written");
  vp::set_trace_enabled(false);
  EXPECT_EQ(read(file).find("no store on this device"), std::string::npos) << "pushed out of the log";
  const std::string kept = read(warnings);
  EXPECT_NE(kept.find("Z W [iap] cash purchase failed: no store on this device\n"), std::string::npos) << kept;
  EXPECT_NE(kept.find("Z E [save] group pet not written\n"), std::string::npos) << kept;
  EXPECT_EQ(kept.find(" T ["), std::string::npos) << "no trace lines: " << kept;
}

}  // namespace
