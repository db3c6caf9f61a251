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

#include "com/quill/playgameservice/extensionplaygameservice.h"
#include "conf.h"
#include "logic/services/app_state_service.h"
#include "logic/services/registry.h"
#include "main_document.h"
#include "platform/core/analytics.h"
#include "platform/core/clock.h"
#include "platform/core/event_loop.h"
#include "platform/core/files.h"
#include "platform/core/local_game_services.h"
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
// out_beside is the first place looked in without the flag (empty with it).
fs::path content_folder(const std::string& in_flag, fs::path& out_beside) {
  if (!in_flag.empty()) return fs::absolute(in_flag);
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::absolute("assets");
  fs::path beside = exe.parent_path() / "assets";
  if (fs::is_directory(beside, ec)) return beside;
  out_beside = beside;
  return exe.parent_path().parent_path() / "assets";
}

// The start's second line: the content folder the run reads, or that there is none, where
// the game looked for one, and that placeholders stand in.
std::string content_folder_note(const fs::path& in_folder, const fs::path& in_beside) {
  std::error_code ec;
  if (fs::is_directory(in_folder, ec)) return "content folder " + in_folder.string();
  return "content folder none (" +
         (in_beside.empty() ? "no folder " + in_folder.string()
                            : "neither " + in_beside.string() + " nor " + in_folder.string() + " is a folder") +
         "): the game runs on placeholders";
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

// 2026-01-01 00:00:00 UTC: where the clock of a fast run with --seed starts.
constexpr std::int64_t SEEDED_FAST_START_EPOCH_MS = 1'767'225'600'000LL;

constexpr const char* USAGE =
    "usage: vesk [--headless] [--frames N] [--screenshot FILE] [--data-dir DIR] [--assets-dir DIR] [--server URL]\n"
    "            [--content-server URL] [--mode NAME] [--start-dungeon] [--fast] [--seed N]\n"
    "            (--help lists them)\n";

// Every refusal of the command line: what is wrong, the usage line, status 2.
int refuse(const std::string& in_why) {
  std::fprintf(stderr, "vesk: %s\n%s", in_why.c_str(), USAGE);
  return 2;
}

// The --mode help: every row, the default, and which rows are debug rows (those print
// their "[tag] text" traces on standard error).
std::string mode_help() {
  std::string rows;
  std::string debug;
  for (const auto& name : vesk::conf::mode_names()) {
    rows += (rows.empty() ? "" : ", ") + name;
    if (vesk::conf::is_debug_mode(name)) debug += (debug.empty() ? "" : ", ") + name;
  }
  return "Build mode row: " + rows + " (default " + vesk::conf::default_mode() +
         "; debug rows, which print traces: " + debug + ")";
}

// The application's active flag as the game sees it.
class application_state : public vesk::logic::services::app_state_service {
 public:
  explicit application_state(const vesk::platform::application& in_application) : application_(in_application) {}
  bool is_gpu_started() override { return application_.active(); }

 private:
  const vesk::platform::application& application_;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"vesk: 베스크, an idle role-playing game", "vesk"};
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
               "Headless only: step the clock one frame (whole ms, 1000/60 ms on average) a frame without waiting, as "
               "fast as the machine allows")
      ->needs(headless_flag);
  auto* seed_option = app.add_option("--seed", seed,
                                     "Seed the random source, the ids a run makes included, so that a run can be "
                                     "repeated; with --fast the clock also starts at 2026-01-01 00:00:00 UTC");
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
  app.add_option("--screenshot", screenshot, "Write the last frame as a PNG to FILE")->type_name("FILE");
  app.add_option("--assets-dir", assets_dir,
                 "Folder of the game's content (default: assets/ next to the binary, else in its parent folder)")
      ->type_name("DIR");
  app.add_option("--data-dir", data_dir, "Folder for saves, storage and logs (default $XDG_DATA_HOME/vesk)")
      ->type_name("DIR");
  app.add_option("--server", server, "Game server address (empty: offline)")->type_name("URL");
  app.add_option("--content-server", content_server,
                 "Content server base address for the builds that download their content (default none)")
      ->type_name("URL");
  app.add_option("--mode", mode, mode_help())->type_name("NAME");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    return 0;
  } catch (const CLI::ParseError& e) {
    return refuse(e.what());
  }

  if (!mode.empty() && !vesk::conf::select_mode(mode)) {
    std::string names;
    for (const auto& name : vesk::conf::mode_names()) names += (names.empty() ? "" : ", ") + name;
    return refuse("unknown mode: " + mode + " (valid modes: " + names + ")");
  }
  if (frames == 0 && !screenshot.empty())
    return refuse("--screenshot needs at least one frame (--frames 0 draws none)");
  if (!screenshot.empty()) {
    const fs::path folder = fs::absolute(screenshot).parent_path();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return refuse("--screenshot: no such folder: " + folder.string());
  }
  if (!assets_dir.empty()) {
    std::error_code ec;
    if (!fs::is_directory(assets_dir, ec)) return refuse("--assets-dir: no such folder: " + assets_dir);
  }
  // A fast run's clock is the process clock from here on, so that everything the run logs
  // and saves is timed on it. A seeded run repeats whole only if its dates do: its clock
  // starts at a fixed moment, which the --seed help names.
  std::shared_ptr<vesk::platform::stepped_clock> fast_clock;
  if (fast) {
    fast_clock = std::make_shared<vesk::platform::stepped_clock>(
        vesk::platform::application::FRAMES_PER_SECOND,
        *seed_option ? SEEDED_FAST_START_EPOCH_MS : vesk::platform::real_clock().epoch_ms());
    vesk::platform::set_clock(fast_clock);
  }
  vesk::conf::set_server_base(server);
  if (*seed_option) vesk::platform::seed_random(seed);
  vesk::platform::set_trace_enabled(vesk::conf::is_debug());
  if (!data_dir.empty()) vesk::platform::set_data_root(data_dir);
  // A game that cannot save would lose the player's progress: it does not start.
  std::string why;
  if (!is_writable_folder(vesk::platform::data_root(), why)) {
    return refuse("cannot save into the data folder " + vesk::platform::data_root().string() + ": " + why);
  }
  // Warnings and errors are kept in every mode, for a player to hand over.
  (void)vesk::platform::open_log_file(vesk::platform::data_root() / vesk::platform::LOG_FILE_NAME);
  // Runs in one data folder write into the same files: each begins with a line naming the
  // row, the build and the game server, so that one run can be told from the next, and a
  // line naming the content folder it reads (or that it has none).
  vesk::platform::log_note("main", "start: row " + vesk::conf::version() + ", build " + vesk::conf::build_name() +
                                       ", game server " +
                                       (server.empty()             ? std::string("none given")
                                        : vesk::conf::use_server() ? server
                                                                   : server + " (this row plays offline)"));
  fs::path looked_beside;
  const fs::path content = content_folder(assets_dir, looked_beside);
  vesk::platform::log_note("main", content_folder_note(content, looked_beside));
  vesk::platform::analytics_client::getInstance().set_log_path(vesk::platform::data_root().string());
  // The store itself must take writes too (opened after the log, so that a damaged file
  // moved aside is logged): a read-only storage.db in a writable folder opens, then fails
  // every save.
  auto& store = vesk::platform::local_storage::getInstance();
  if (!store.check_writable()) {
    return refuse("cannot save into the store " + (vesk::platform::data_root() / "storage.db").string() + ": " +
                  store.last_error());
  }
  // The game services sign in with the local player id kept in that store.
  vesk::platform::local_game_services::install(vesk::com::quill::playgameservice::extensionplaygameservice::ID);
  vesk::conf::set_baseurl(content.string() + "/");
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
  config.fast_clock = fast_clock;
  config.frames = frames == 0 ? -1 : frames;
  config.screenshot = screenshot;
  config.title = "베스크";
  if (!application.init(config)) {
    // A window nobody can see would run the game unseen: the player is told to give a
    // display or to run without a window.
    if (application.no_display())
      return refuse(
          "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY leads to one); give a "
          "display, or run with --headless");
    return 1;
  }
  if (frames == 0) return 0;
  // Without an audio device every sound call quietly does nothing.
  vesk::platform::audio_device::getInstance().open();
  // No sound starts while the display is stopped (the application is in the background).
  vesk::logic::services::registry::install<vesk::logic::services::app_state_service>(
      std::make_shared<application_state>(application));

  auto& stage = application.stage();
  vesk::main_document document(stage, config.width, config.height, 60, [&application] { application.request_quit(); });
  if (!document.init()) return 1;
  if (start_dungeon) vesk::stages::world::stage_world::press_start_once_arrived();
  int rc = application.run();
  document.save_before_exit();
  // Stop the sounds and free them while the mixer is still open.
  vesk::sound::sound_manager::getInstance().clear();
  vesk::platform::audio_device::getInstance().close();
  // Everything the player keeps is written now (each save is its own committed
  // transaction in the write-ahead log; files are written whole and synced). Closing the
  // store folds the log back into storage.db, so no -wal or -shm file stays behind.
  // Tearing the rest down could wait for seconds: the HTTP transfer of the last play
  // time (a name lookup in flight is joined), the window and GL context. The process
  // leaves at once after the store is closed.
  vesk::platform::local_storage::getInstance().close();
  vesk::platform::close_log_file();
  std::fflush(nullptr);
  std::_Exit(rc);
}
