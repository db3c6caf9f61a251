// The loopback game server program (scripts/fake-game-server): started on a free port, it
// answers with the tests' handlers and stops cleanly on SIGTERM.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <regex>
#include <string>

namespace {

class server_program {
 public:
  server_program() {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      const char* args[] = {VESK_FAKE_SERVER_BINARY, "--port", "0", nullptr};
      execv(VESK_FAKE_SERVER_BINARY, const_cast<char* const*>(args));
      _exit(127);
    }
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
    char text[512];
    if (!output_ || !std::fgets(text, sizeof text, output_)) return "";
    std::string out = text;
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  }
  // The exit status after SIGTERM (-1 when it did not exit by itself).
  int stop() {
    stopped_ = true;
    kill(pid_, SIGTERM);
    int status = 0;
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

}  // namespace
