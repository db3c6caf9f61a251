// The loopback game server program (scripts/fake-game-server): started on a free port, it
// answers with the tests' handlers and stops cleanly on SIGTERM; told how long the player was
// away, it answers the time-away question with that absence until the game reports its play.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace {

// Runs the server binary as a child process and reads its standard output through a pipe. The
// constructor starts it, line() hands out its output one line at a time, and stop() ends it and
// reports how it exited. The first line must be read first, because it carries the port the tests
// connect to.
class server_program {
 public:
  explicit server_program(std::vector<std::string> in_more_args = {}) {
    std::vector<std::string> args = {VESK_FAKE_SERVER_BINARY, "--port", "0"};
    args.insert(args.end(), in_more_args.begin(), in_more_args.end());
    // The pointers are taken only once args is complete, since a later insertion could move the
    // strings. execv needs the closing null pointer.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      execv(VESK_FAKE_SERVER_BINARY, argv.data());
      // Reached only when execv fails. _exit leaves without running the exit handlers and stdio
      // flushes copied from the test process.
      _exit(127);
    }
    // The parent gives up its write end; otherwise line() would never see the end of the output
    // after the child exits.
    close(out[1]);
    output_ = fdopen(out[0], "r");
  }
  ~server_program() {
    if (pid_ > 0 && !stopped_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (output_) std::fclose(output_);
  }
  // The next line the program printed ("" at its end).
  std::string line() {
    // Blocks until a line or the end arrives. A line longer than 511 characters comes back in
    // pieces.
    char text[512];
    if (!output_ || !std::fgets(text, sizeof text, output_)) return "";
    std::string out = text;
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  }
  // The exit status after SIGTERM (-1 when it did not exit by itself).
  int stop() {
    // Set first so that the destructor does not signal or wait for a process already collected
    // here.
    stopped_ = true;
    kill(pid_, SIGTERM);
    int status = 0;
    // A child killed by the signal itself has no exit status and gives -1, so a result of 0 means
    // it ended in an orderly way.
    if (waitpid(pid_, &status, 0) != pid_ || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
  }

 private:
  pid_t pid_ = -1;
  FILE* output_ = nullptr;
  bool stopped_ = false;
};

TEST(fake_server_program, answers_on_loopback_with_the_tests_handlers_and_stops) {
  server_program program;
  const std::string first = program.line();
  std::smatch m;
  ASSERT_TRUE(std::regex_match(first, m, std::regex(R"(listening on http://127\.0\.0\.1:(\d+))"))) << first;
  httplib::Client client("127.0.0.1", std::stoi(m[1]));
  const auto answer =
      client.Post("/vesk_beta/handler/pvp_find_enemy_req.php", "uid=t1", "application/x-www-form-urlencoded");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, "h|rival|1|");
  EXPECT_EQ(program.line(), "pvp_find_enemy_req") << "each request is logged by name";
  EXPECT_EQ(program.stop(), 0);
}

TEST(fake_server_program, answers_the_time_away_it_was_told_until_the_play_is_reported) {
  server_program program({"--away", "28800"});
  std::smatch m;
  // Kept in a variable because the match refers to its characters when the port is read.
  const std::string first = program.line();
  ASSERT_TRUE(std::regex_match(first, m, std::regex(R"(listening on http://127\.0\.0\.1:(\d+))"))) << first;
  httplib::Client client("127.0.0.1", std::stoi(m[1]));
  const auto away = [&client] {
    const auto answer =
        client.Post("/vesk_beta/handler/game_end_time_get_req.php", "uid=t1", "application/x-www-form-urlencoded");
    std::smatch seconds;
    const std::string body = answer ? answer->body : "";
    // A failed request or an unexpected body gives -1, which fails the lower bounds below.
    return std::regex_match(body, seconds, std::regex(R"(h\|(\d+)\|)")) ? std::stol(seconds[1]) : -1L;
  };
  const long night = away();
  EXPECT_GE(night, 28800);
  EXPECT_LT(night, 28800 + 60) << "the seconds since the server started are added";
  ASSERT_TRUE(
      client.Post("/vesk_beta/handler/game_end_time_update_req.php", "uid=t1", "application/x-www-form-urlencoded"));
  const long after = away();
  EXPECT_GE(after, 0);
  EXPECT_LT(after, 60) << "the play reported is not counted as away";
  EXPECT_EQ(program.stop(), 0);
}

}  // namespace
