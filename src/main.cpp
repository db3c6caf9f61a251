// Entry point of the game binary: reads the command line, selects the build mode,
// and runs the application loop with the game's document object.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "conf.h"
#include "main_document.h"
#include "platform/core/files.h"
#include "platform/core/trace.h"
#include "platform/display/application.h"
#include "platform/display/display_stage.h"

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
  app.add_option("--mode", mode,
                 "Build mode row to run with (default " + vesk::conf::default_mode() +
                     "; debug rows: local, local_mobile, tool_local, tool_release, release)");
  CLI11_PARSE(app, argc, argv);

  if (!mode.empty() && !vesk::conf::select_mode(mode)) {
    std::fprintf(stderr, "unknown mode: %s\n", mode.c_str());
    return 2;
  }
  vesk::conf::set_server_base(server);
  vesk::platform::set_trace_enabled(vesk::conf::is_debug());
  if (!data_dir.empty()) vesk::platform::set_data_root(data_dir);

  vesk::platform::application application;
  vesk::platform::application_config config;
  config.headless = headless;
  config.frames = frames == 0 ? -1 : frames;
  config.screenshot = screenshot;
  if (!application.init(config)) return 1;
  if (frames == 0) return 0;

  auto& stage = application.stage();
  vesk::main_document document(stage, config.width, config.height, 60, [&application] { application.request_quit(); });
  if (!document.init()) return 1;
  return application.run();
}
