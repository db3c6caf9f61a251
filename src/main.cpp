// Entry point of the game binary: reads the command line, selects the build mode,
// and runs the application loop with the game's document object.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "conf.h"
#include "main_document.h"
#include "platform/core/analytics.h"
#include "platform/core/clock.h"
#include "platform/core/event_loop.h"
#include "platform/core/files.h"
#include "platform/core/storage.h"
#include "platform/core/trace.h"
#include "platform/display/application.h"
#include "platform/display/display_stage.h"
#include "platform/display/sound/audio_device.h"
#include "sound/sound_manager.h"
#include "stages/world/stage_world.h"
#include "update/data_update.h"

namespace {

namespace fs = std::filesystem;

// The application's content folder: --assets-dir when given, else assets/ next to the
// binary, else assets/ in the binary's parent folder (the project root of a build in
// build/). Never the working folder, so where the game is started from changes nothing.
fs::path content_folder(const std::string& in_flag) {
  if (!in_flag.empty()) return fs::absolute(in_flag);
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::absolute("assets");
  fs::path beside = exe.parent_path() / "assets";
  if (fs::is_directory(beside, ec)) return beside;
  return exe.parent_path().parent_path() / "assets";
}

// Whether saves can be written into the folder (made when missing): a file is
// created and removed again.
bool is_writable_folder(const fs::path& in_folder, std::string& out_why) {
  std::error_code ec;
  fs::create_directories(in_folder, ec);
  if (ec || !fs::is_directory(in_folder)) {
    out_why = ec ? ec.message() : "not a folder";
    return false;
  }
  const fs::path probe = in_folder / ".write-test";
  std::FILE* f = std::fopen(probe.c_str(), "wb");
  if (!f) {
    out_why = "cannot create files there";
    return false;
  }
  const bool ok = std::fputc('x', f) != EOF;
  const bool closed = std::fclose(f) == 0;
  fs::remove(probe, ec);
  if (!ok || !closed) out_why = "cannot write files there";
  return ok && closed;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"vesk: 베스크, an idle role-playing game"};
  bool headless = false;
  int frames = -1;
  std::string screenshot;
  std::string data_dir;
  std::string server;
  std::string mode;
  std::string content_server;
  std::string assets_dir;
  bool start_dungeon = false;
  bool fast = false;
  std::uint64_t seed = 0;
  auto* headless_flag =
      app.add_flag("--headless", headless, "Run with no window (dummy video driver, software renderer)");
  app.add_flag("--fast", fast,
               "Headless only: step the frame clock 1000/60 ms a frame without waiting, as fast as the machine allows")
      ->needs(headless_flag);
  auto* seed_option = app.add_option("--seed", seed, "Seed the random source, so that a run can be repeated");
  app.add_option("--frames", frames, "Stop after N frames")
      ->check(CLI::Validator(
          [](std::string& in_text) -> std::string {
            try {
              std::size_t used = 0;
              long long n = std::stoll(in_text, &used);
              if (used == in_text.size() && n >= 0 && n <= 2147483647) return {};
            } catch (const std::exception&) {
            }
            return "N must be a whole number from 0 to 2147483647";
          },
          "N", "frame count"));
  app.add_flag("--start-dungeon", start_dungeon,
               "Once the lobby has arrived, press its start button: the normal dungeon runs by itself");
  app.add_option("--screenshot", screenshot, "Write the last frame as a PNG to FILE");
  app.add_option("--assets-dir", assets_dir,
                 "Folder of the game's content (default: assets/ next to the binary, else in its parent folder)");
  app.add_option("--data-dir", data_dir, "Folder for saves, storage and logs (default $XDG_DATA_HOME/vesk)");
  app.add_option("--server", server, "Game server address (empty: offline)");
  app.add_option("--content-server", content_server,
                 "Content server base address for the builds that download their content (default none)");
  app.add_option("--mode", mode,
                 "Build mode row to run with (default " + vesk::conf::default_mode() +
                     "; debug rows: local, local_mobile, tool_local, tool_release, release)");
  CLI11_PARSE(app, argc, argv);

  if (!mode.empty() && !vesk::conf::select_mode(mode)) {
    std::string names;
    for (const auto& name : vesk::conf::mode_names()) names += (names.empty() ? "" : ", ") + name;
    std::fprintf(stderr, "unknown mode: %s (valid modes: %s)\n", mode.c_str(), names.c_str());
    return 2;
  }
  vesk::conf::set_server_base(server);
  if (*seed_option) vesk::platform::seed_random(seed);
  vesk::platform::set_trace_enabled(vesk::conf::is_debug());
  if (!data_dir.empty()) vesk::platform::set_data_root(data_dir);
  // A game that cannot save would lose the player's progress: it does not start.
  std::string why;
  if (!is_writable_folder(vesk::platform::data_root(), why)) {
    std::fprintf(stderr, "cannot save into the data folder %s: %s\n", vesk::platform::data_root().c_str(), why.c_str());
    return 2;
  }
  // Warnings and errors are kept in every mode, for a player to hand over.
  (void)vesk::platform::open_log_file(vesk::platform::data_root() / vesk::platform::LOG_FILE_NAME);
  vesk::platform::analytics_client::getInstance().set_log_path(vesk::platform::data_root().string());
  // The store itself must take writes too (opened after the log, so that a damaged file
  // moved aside is logged): a read-only storage.db in a writable folder opens, then fails
  // every save.
  auto& store = vesk::platform::local_storage::getInstance();
  if (!store.check_writable()) {
    std::fprintf(stderr, "cannot save into the store %s: %s\n", (vesk::platform::data_root() / "storage.db").c_str(),
                 store.last_error().c_str());
    return 2;
  }
  const fs::path content = content_folder(assets_dir);
  vesk::conf::set_baseurl(content.string() + "/");
  vesk::platform::trace("main", "content folder " + content.string());
  if (!content_server.empty()) {
    if (content_server.back() != '/') content_server += '/';
    vesk::update::data_update::set_server_url(content_server);
  }
  // Headless runs stay silent unless an audio driver was chosen.
  if (headless && !std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 0);

  vesk::platform::application application;
  vesk::platform::application_config config;
  config.headless = headless;
  config.fast = fast;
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
  if (start_dungeon) vesk::stages::world::stage_world::press_start_once_arrived();
  int rc = application.run();
  // Stop the sounds and free them while the mixer is still open.
  vesk::sound::sound_manager::getInstance().clear();
  vesk::platform::audio_device::getInstance().close();
  // Everything the player keeps is written already (each save is its own committed
  // transaction in the write-ahead log; files are written whole and synced). Tearing the
  // rest down could wait for seconds: the store's log checkpoint with its syncs, the
  // HTTP transfer of the last play time (a name lookup in flight is joined), the window
  // and GL context. The process leaves at once instead; the next start replays the log.
  std::fflush(nullptr);
  std::_Exit(rc);
}
