// The tests' loopback game server as a program of its own, for playing the online half of
// the game on this machine: it listens on 127.0.0.1 only, answers as the well-behaved
// server of the tests (the boot, the platform link, save uploads, the developer rows'
// cash purchase, the arena against a mirror of the player's own upload) and a bare
// header for every other request, prints each request's name, and stops on SIGINT or
// SIGTERM. With --away it also keeps the last play time, so that the game meets its
// time-away result: the player counts as away that many seconds when the server starts,
// each play-time report makes the last play time now, and the time-away question answers
// the seconds since.
//   vesk_fake_game_server [--port N] [--away SECONDS]   (port 0 or none: a free port)
// The first line it prints is "listening on http://127.0.0.1:<port>"; give that address to
// the game: vesk --mode local_mobile --server http://127.0.0.1:<port> (or --mode local for
// the cash purchases, see the README).
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/server/fake_game_server.h"
#include "support/server/well_behaved_server.h"

namespace {

volatile std::sig_atomic_t stop_requested = 0;

void on_signal(int) { stop_requested = 1; }

int usage() {
  std::fprintf(stderr, "usage: vesk_fake_game_server [--port N] [--away SECONDS]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int port = 0;
  long away = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--port" || arg == "--away") && i + 1 < argc) {
      char* end = nullptr;
      const long value = std::strtol(argv[++i], &end, 10);
      const long most = arg == "--port" ? 65535 : 10L * 365 * 24 * 3600;
      if (end == nullptr || *end != '\0' || value < 0 || value > most) return usage();
      if (arg == "--port")
        port = static_cast<int>(value);
      else
        away = value;
    } else {
      return usage();
    }
  }
  struct sigaction action {};
  action.sa_handler = on_signal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);

  vesk::test::fake_game_server server(port);
  if (server.port() < 0) {
    std::fprintf(stderr, "cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  vesk::test::answer_boot(server, server.address());
  vesk::test::answer_online_half(server);
  server.on_any([](const vesk::test::fake_request&) { return std::string("h"); });
  if (away >= 0) vesk::test::answer_time_away(server, away);
  std::printf("listening on http://%s\n", server.address().c_str());
  std::fflush(stdout);

  while (!stop_requested) {
    // The log is emptied as it is printed: a long session keeps no uploaded documents.
    const auto requests = server.take_requests();
    for (const auto& request : requests) std::printf("%s\n", request.name.c_str());
    std::fflush(stdout);
    // A request log line within a tenth of a second is plenty for a developer.
    ::usleep(100 * 1000);
  }
  server.stop();
  return 0;
}
