// Entry point of the game binary: reads the command line, selects the build mode,
// and runs the application loop with the game's document object.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "conf.h"
#include "main_document.h"
#include "platform/core/files.h"
#include "platform/core/trace.h"
#include "platform/display/application.h"
#include "platform/display/display_stage.h"
#include "platform/display/sound/audio_device.h"
#include "sound/sound_manager.h"
#include "update/data_update.h"

int main(int argc, char** argv) {
  CLI::App app{"vesk: 베스크, an idle role-playing game"};
  bool headless = false;
  int frames = -1;
  std::string screenshot;
  std::string data_dir;
  std::string server;
  std::string mode;
  std::string content_server;
  app.add_flag("--headless", headless, "Run with no window (dummy video driver, software renderer)");
  app.add_option("--frames", frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
  app.add_option("--screenshot", screenshot, "Write the last frame as a PNG to FILE");
  app.add_option("--data-dir", data_dir, "Folder for saves, storage and logs (default $XDG_DATA_HOME/vesk)");
  app.add_option("--server", server, "Game server address (empty: offline)");
  app.add_option("--content-server", content_server,
                 "Content server base address for the builds that download their content (default none)");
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
  if (!content_server.empty()) {
    if (content_server.back() != '/') content_server += '/';
    vesk::update::data_update::set_server_url(content_server);
  }
  // Headless runs stay silent unless an audio driver was chosen.
  if (headless && !std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 0);

  vesk::platform::application application;
  vesk::platform::application_config config;
  config.headless = headless;
  config.frames = frames == 0 ? -1 : frames;
  config.screenshot = screenshot;
  if (!application.init(config)) return 1;
  if (frames == 0) return 0;
  // Without an audio device every sound call quietly does nothing.
  vesk::platform::audio_device::getInstance().open();
  // No sound starts while the display is stopped (the application is in the background).
  vesk::sound::sound_manager::getInstance().set_is_gpu_started([&application] { return application.active(); });

  auto& stage = application.stage();
  vesk::main_document document(stage, config.width, config.height, 60, [&application] { application.request_quit(); });
  if (!document.init()) return 1;
  int rc = application.run();
  // Stop the sounds and free them while the mixer is still open.
  vesk::sound::sound_manager::getInstance().clear();
  vesk::platform::audio_device::getInstance().close();
  return rc;
}
