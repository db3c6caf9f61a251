// The game is playable: the real binary, headless and offline on a fresh data folder,
// boots, arrives in the lobby, presses start (--start-dungeon) and runs the main
// dungeon by itself. Ten stages are cleared without a loss with the enemy counts and
// gold of their waves, the dungeon save group then reads 11 / 11 / 11 with ten plays,
// and a restart of the game continues at stage 11 with that record intact. These runs
// use --fast; one restart at real speed shows that pacing changes none of what is saved.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "contents/dungeon/logic/data/save_data.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "logic/formula/formula_manager.h"
#include "platform/core/storage.h"
#include "stages/dungeon_ids.h"
#include "support/harness.h"

namespace {

namespace fs = std::filesystem;
using vesk::contents::dungeon::logic::dungeon_info_manager;

using dungeon_battle_test::STORY;

struct stage_start {
  int stage;
  int enemies;
  long base_gold;
  bool operator==(const stage_start&) const = default;
};

// The game's trace lines of one run, read from its output until in_stop matches a
// line; the game is then killed (every save is its own committed transaction, so the
// kill loses nothing). A run that ends by itself ends the reading too.
enum class pace { fast, real_time };

class game_process {
 public:
  game_process(const fs::path& in_data, const std::regex& in_stop, pace in_pace = pace::fast) {
    int out[2];
    if (pipe(out) != 0) return;
    // A small pipe holds a fast game back: once the reading stops at in_stop, the game
    // blocks within a few lines of output instead of playing on until the kill lands.
    (void)fcntl(out[0], F_SETPIPE_SZ, 4096);
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      dup2(out[1], STDERR_FILENO);
      close(out[0]);
      close(out[1]);
      const std::string data = in_data.string();
      // A cap far beyond the run, so that a game that never gets there still ends.
      std::vector<const char*> args{VESK_GAME_BINARY,  "--headless", "--mode", "local",    "--data-dir", data.c_str(),
                                    "--start-dungeon", "--seed",     "20",     "--frames", "60000"};
      if (in_pace == pace::fast) args.push_back("--fast");
      args.push_back(nullptr);
      execv(VESK_GAME_BINARY, const_cast<char* const*>(args.data()));
      _exit(127);
    }
    close(out[1]);
    FILE* text = fdopen(out[0], "r");
    char line[4096];
    while (text && std::fgets(line, sizeof line, text)) {
      lines_.emplace_back(line);
      if (std::regex_search(lines_.back(), in_stop)) {
        stopped_ = true;
        kill(pid_, SIGKILL);
        break;
      }
    }
    if (text) std::fclose(text);
    int status = 0;
    waitpid(pid_, &status, 0);
  }

  bool stopped() const { return stopped_; }
  std::vector<stage_start> starts() const {
    static const std::regex START(
        R"(\[dungeon_story\] start stage (\d+): (\d+) enemies, gold per kill \d+ \(base (\d+)\))");
    std::vector<stage_start> found;
    std::smatch m;
    for (const auto& l : lines_)
      if (std::regex_search(l, m, START)) found.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stol(m[3])});
    return found;
  }
  std::vector<int> cleared() const {
    static const std::regex CLEAR(R"(\[dungeon_story\] cleared stage (\d+):)");
    std::vector<int> found;
    std::smatch m;
    for (const auto& l : lines_)
      if (std::regex_search(l, m, CLEAR)) found.push_back(std::stoi(m[1]));
    return found;
  }

 private:
  pid_t pid_ = -1;
  bool stopped_ = false;
  std::vector<std::string> lines_;
};

// The main dungeon's record as the game saved it.
struct record {
  int current, best_this_run, best_all_time, play_count;
  bool operator==(const record&) const = default;
};
record saved_record(const fs::path& in_data) {
  vesk::test::reset_all();
  auto& storage = vesk::platform::local_storage::getInstance();
  EXPECT_TRUE(storage.open((in_data / "storage.db").string()));
  EXPECT_TRUE(vesk::contents::dungeon::logic::data::save_data::getInstance().load());
  const auto& records = dungeon_info_manager::getInstance();
  record r{records.get_current_stage(STORY), records.get_max_stage_this_time(STORY),
           records.get_max_stage_all_time(STORY), records.get_play_count(STORY)};
  storage.close();
  vesk::test::reset_all();
  return r;
}

fs::path fresh_folder(const std::string& in_name) {
  const fs::path data = fs::path(VESK_BINARY_DIR) / "test-tmp" / in_name;
  fs::remove_all(data);
  fs::create_directories(data);
  return data;
}

TEST(playable, ten_stages_run_by_themselves_and_the_save_carries_on_after_a_restart) {
  const fs::path data = fresh_folder("playable");

  const game_process first(data, std::regex(R"(\[dungeon_story\] cleared stage 10:)"));
  ASSERT_TRUE(first.stopped()) << "the run never cleared stage 10";
  EXPECT_EQ(first.cleared(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << "no stage lost on the way";
  const auto starts = first.starts();
  ASSERT_EQ(starts.size(), 10u);
  const int enemies[] = {3, 2, 2, 2, 3, 3, 3, 3, 3, 4};
  const auto& formula = vesk::logic::formula::formula_manager::getInstance();
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE("stage " + std::to_string(i + 1));
    EXPECT_EQ(starts[i].stage, i + 1);
    EXPECT_EQ(starts[i].enemies, enemies[i]);
    const double earned = std::max(formula.get_earn_gold_using_stage(i + 1), 150.0);
    EXPECT_EQ(starts[i].base_gold, std::lround(earned / enemies[i]));
  }
  const record after_ten = saved_record(data);
  EXPECT_EQ(after_ten.current, 11);
  EXPECT_EQ(after_ten.best_this_run, 11);
  EXPECT_EQ(after_ten.best_all_time, 11);
  EXPECT_EQ(after_ten.play_count, 10);

  // A new process on the same folder: the lobby's start goes on at stage 11.
  const game_process second(data, std::regex(R"(\[dungeon_story\] start stage \d+)"));
  ASSERT_TRUE(second.stopped()) << "the restarted game never started a stage";
  ASSERT_EQ(second.starts().size(), 1u);
  EXPECT_EQ(second.starts()[0].stage, 11);
  const record restarted = saved_record(data);
  EXPECT_EQ(restarted.current, 11);
  EXPECT_EQ(restarted.play_count, 10);
}

// The one run at real speed: a game that a fast run took past the opening and the first
// stage is started again twice from copies of its folder, once paced at 60 frames a
// second and once fast, with the same seed. Both boot, pass the lobby and start the
// next stage with the same waves, and leave the same record behind: pacing changes
// nothing of what is read back or saved. (A few seconds of real time; the opening alone
// would take a minute.)
TEST(playable, a_paced_run_saves_what_a_fast_run_saves) {
  const fs::path prepared = fresh_folder("playable-prepared");
  {
    const game_process first(prepared, std::regex(R"(\[dungeon_story\] cleared stage 1:)"), pace::fast);
    ASSERT_TRUE(first.stopped()) << "the preparing run never cleared stage 1";
  }
  const fs::path fast_data = fresh_folder("playable-fast");
  const fs::path paced_data = fresh_folder("playable-paced");
  fs::copy(prepared, fast_data, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  fs::copy(prepared, paced_data, fs::copy_options::recursive | fs::copy_options::overwrite_existing);

  const std::regex started_second(R"(\[dungeon_story\] start stage 2:)");
  const game_process fast(fast_data, started_second, pace::fast);
  const game_process paced(paced_data, started_second, pace::real_time);
  ASSERT_TRUE(fast.stopped());
  ASSERT_TRUE(paced.stopped());
  ASSERT_EQ(fast.starts().size(), 1u);
  EXPECT_EQ(paced.starts(), fast.starts());
  const record fast_record = saved_record(fast_data);
  EXPECT_EQ(fast_record, (record{2, 2, 2, 1}));
  EXPECT_EQ(saved_record(paced_data), fast_record);
}

}  // namespace
