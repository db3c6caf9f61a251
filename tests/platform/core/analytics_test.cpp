/*
 * Sends page views and events to the process-wide analytics client and checks the three places
 * where a hit can end up: the trace sink, a tab-separated log file and the list of recent hits in
 * memory. The fixture fixes the clock at 1000000, which is why the expected log lines start with
 * that number, and gathers trace lines in a vector. Client, clock and sink are shared state, so
 * they are set up before a test and put back after it.
 */
#include "platform/core/analytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/clock.h"
#include "platform/core/trace.h"

namespace vp = vesk::platform;
namespace fs = std::filesystem;

namespace {

class analytics_test : public ::testing::Test {
 protected:
  void SetUp() override {
    vp::install_fake_clock(1'000'000);
    vp::analytics_client::getInstance().clear();
    // The running test's name keeps the logs of different tests apart. The folder is only removed
    // here, not created, because one test checks that no folder appears without a log path.
    folder_ = fs::path(VESK_BINARY_DIR) / "test-tmp" /
              ("analytics-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    vp::set_trace_sink([this](const std::string& line) { traces_.push_back(line); });
  }
  void TearDown() override {
    // The sink captures this fixture, so it has to go before traces_ does.
    vp::set_trace_sink(nullptr);
    vp::analytics_client::getInstance().clear();
    vp::set_clock(nullptr);
    fs::remove_all(folder_);
  }
  std::vector<std::string> log_lines() const {
    // A missing file yields an empty list, because the first getline fails.
    std::ifstream in(folder_ / "analytics.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path folder_;
  std::vector<std::string> traces_;
};

TEST_F(analytics_test, hits_are_traced_logged_and_kept) {
  auto& client = vp::analytics_client::getInstance();
  client.set_log_path((folder_ / "nested").string());  // a missing folder is made
  // log_lines() reads from folder_, so it must follow the path given to the client.
  folder_ /= "nested";
  client.track_page("game init");
  client.track_event("gold add", "stage", "", 250);
  client.track_event("show ad start", "unity ads", "zone", -1);

  // An empty label leaves two tabs in a row, and the value -1 is written as an empty last field,
  // although memory still holds -1.
  EXPECT_EQ(log_lines(),
            (std::vector<std::string>{"1000000\tpageview\tgame init", "1000000\tevent\tgold add\tstage\t\t250",
                                      "1000000\tevent\tshow ad start\tunity ads\tzone\t"}));
  ASSERT_EQ(traces_.size(), 3u);
  EXPECT_NE(traces_[1].find("gold add"), std::string::npos);
  auto hits = client.recent();
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].kind, vp::analytics_hit::kind_enum::page_view);
  EXPECT_EQ(hits[0].page, "game init");
  EXPECT_EQ(hits[1].value, 250);
  EXPECT_EQ(hits[2].label, "zone");
  EXPECT_EQ(hits[2].value, -1);
}

TEST_F(analytics_test, texts_with_line_breaks_stay_on_one_line) {
  auto& client = vp::analytics_client::getInstance();
  client.set_log_path(folder_.string());
  client.track_event("cat\tegory", "line\nbreak", "back\\slash\r", 1);
  // The backslash is doubled as well, so an escaped line break cannot be mistaken for a backslash
  // followed by an n in the text.
  EXPECT_EQ(log_lines(), std::vector<std::string>{"1000000\tevent\tcat\\tegory\tline\\nbreak\tback\\\\slash\\r\t1"});
  EXPECT_EQ(client.recent().back().action, "line\nbreak");  // memory keeps the text as given
}

TEST_F(analytics_test, without_a_folder_or_with_an_unwritable_one_only_memory_and_trace) {
  auto& client = vp::analytics_client::getInstance();
  client.track_page("a");
  EXPECT_FALSE(fs::exists(folder_));
  EXPECT_EQ(client.recent().size(), 1u);

  // A folder path that is a file: nothing written, no crash, one trace of the failure.
  fs::create_directories(folder_);
  std::ofstream(folder_ / "file") << "x";
  client.set_log_path((folder_ / "file").string());
  client.track_page("b");
  client.track_page("c");
  EXPECT_EQ(client.recent().size(), 3u);
  int failures = 0;
  // Each matching trace adds 1. Two hits fail to reach the log, yet the count must be 1, so the
  // failure is not traced again for the second.
  for (auto& t : traces_) failures += t.find("cannot write") != std::string::npos;
  EXPECT_EQ(failures, 1);
}

TEST_F(analytics_test, memory_keeps_only_the_latest_hits) {
  auto& client = vp::analytics_client::getInstance();
  // The pages are named from 0 to KEEP_HITS + 4, so the five oldest, 0 to 4, are pushed out and 5
  // is in front.
  for (std::size_t i = 0; i < vp::analytics_client::KEEP_HITS + 5; ++i) client.track_page(std::to_string(i));
  auto hits = client.recent();
  ASSERT_EQ(hits.size(), vp::analytics_client::KEEP_HITS);
  EXPECT_EQ(hits.front().page, "5");
  EXPECT_EQ(hits.back().page, std::to_string(vp::analytics_client::KEEP_HITS + 4));
}

}  // namespace
