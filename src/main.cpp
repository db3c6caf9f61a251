// Entry point of the game binary: reads the command line and runs the frame loop.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "platform/core/event_loop.h"

int main(int argc, char** argv) {
  CLI::App app{"vesk: 베스크, an idle role-playing game"};
  bool headless = false;
  int frames = -1;
  std::string screenshot;
  std::string data_dir;
  std::string server;
  std::string mode;
  app.add_flag("--headless", headless, "Run with no window (dummy video driver, software renderer)");
  app.add_option("--frames", frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
  app.add_option("--screenshot", screenshot, "Write the last frame as a PNG to FILE");
  app.add_option("--data-dir", data_dir, "Folder for saves, storage and logs (default $XDG_DATA_HOME/vesk)");
  app.add_option("--server", server, "Game server address (empty: offline)");
  app.add_option("--mode", mode, "Build mode row to run with");
  CLI11_PARSE(app, argc, argv);

  auto& loop = vesk::platform::event_loop::getInstance();
  for (int i = 0; frames < 0 || i < frames; ++i) loop.step_frame();
  return 0;
}
