/*
 * Starts one game inside a test process, drives it with frames and touches, and takes it down
 * again. A first boot and a restart each prepare the process and the store in their own way, then
 * meet in start_document(), which builds the stage and the document on it. The options given to
 * boot() are kept and applied again at each restart. The frame and touch methods work on the
 * current stage, so they need a successful boot first, while booted_ gates restarting, switching
 * device and shutting down.
 */
#include "support/whole_game.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "com/quill/playgameservice/extensionplaygameservice.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/game/boot_loader.h"
#include "logic/services/registry.h"
#include "logic/services/story_service.h"
#include "main_document.h"
#include "platform/core/clock.h"
#include "platform/core/device.h"
#include "platform/core/local_game_services.h"
#include "platform/core/storage.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "stages/world/brain.h"
#include "stages/world/stage_world.h"
#include "support/harness.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::test {

namespace fs = std::filesystem;
using common_lib::stage::stage_manager;

whole_game::whole_game() = default;

// After an explicit shut_down() this does nothing, because booted_ is already false.
whole_game::~whole_game() { shut_down(); }

// Call it from a running test or its SetUp or TearDown: outside them googletest has no current
// test and the info pointer is null.
fs::path whole_game::test_folder(const std::string& in_group) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  // A slash would split the name into nested folders: "Sizes/grid.fits/0" becomes
  // "Sizes_grid.fits_0".
  for (auto& c : name)
    if (c == '/') c = '_';
  return fs::path(VESK_BINARY_DIR) / "test-tmp" / in_group / name;
}

bool whole_game::boot(const options& in_options) {
  options_ = in_options;
  // Set before the first step that can fail, so that shut_down() also cleans up after a boot that
  // returned false.
  booted_ = true;
  if (options_.own_process) {
    clock_ = platform::install_fake_clock();
    reset_all();
  }
  // The seed comes after the process reset, which would otherwise replace it.
  if (options_.seed) platform::seed_random(*options_.seed);
  fs::remove_all(options_.folder);
  fs::create_directories(options_.folder);
  if (!platform::local_storage::getInstance().open((options_.folder / "game.db").string())) return false;
  if (options_.own_process) platform::device_services::getInstance().clear();
  return start_document();
}

bool whole_game::start_document() {
  if (!options_.mode.empty() && !conf::select_mode(options_.mode)) return false;
  if (!options_.server.empty()) {
    conf::set_server_base(options_.server);
    platform::local_game_services::install(com::quill::playgameservice::extensionplaygameservice::ID);
  }
  stage_ = platform::display_stage::create(1360, 768);
  doc_ = std::make_unique<main_document>(*stage_, 1360, 768, 60, [] {});
  return doc_->init();
}

bool whole_game::restart() { return restart_on(platform::local_storage::getInstance().path()); }

bool whole_game::switch_device(const fs::path& in_folder) {
  if (!booted_ || !options_.own_process) return false;
  fs::create_directories(in_folder);
  // The boot folder is left out because shut_down() removes it by itself. A folder switched to
  // twice is listed twice, which is harmless: removing a missing folder does nothing.
  if (in_folder != options_.folder) device_folders_.push_back(in_folder);
  return restart_on((in_folder / "game.db").string());
}

bool whole_game::restart_on(const std::string& in_file) {
  if (!booted_ || !options_.own_process) return false;
  // The document was built on the stage, so it goes first.
  doc_.reset();
  if (stage_) stage_->dispose();
  stage_.reset();
  // The store stays open through the reset, so that nothing the reset touches opens the
  // shared default store; it is opened again as a new process opens it.
  auto& store = platform::local_storage::getInstance();
  // The copy is taken before the reset and the reopening, as in_file may refer to the store's own
  // path.
  const std::string file = in_file;
  reset_all();
  if (options_.seed) platform::seed_random(*options_.seed);
  if (file.empty() || !store.open(file)) return false;
  platform::device_services::getInstance().clear();
  return start_document();
}

bool whole_game::saves_loaded(double in_max_ms) {
  auto& boot = logic::game::boot_loader::getInstance();
  return frames_until([&] { return boot.did_load_saved_data(); }, in_max_ms);
}

bool whole_game::as_returning_player(std::initializer_list<int> in_more_seen, bool in_comic_seen) {
  if (!logic::game::boot_loader::getInstance().did_load_saved_data()) return false;
  auto& done = tutorial::tutorial_data_manager::getInstance();
  using e = tutorial::tutorial_enum;
  for (int id : {e::TYPE_INTRO_REMEMBRANCE, e::TYPE_INTRO, e::TYPE_PET_TAKE_1}) done.push_data(id, true);
  for (int id : in_more_seen) done.push_data(id, true);
  if (in_comic_seen) (void)logic::services::stories().push_data(1, true);
  return true;
}

bool whole_game::to_lobby(const std::function<void()>& in_prepare, double in_max_ms) {
  // in_max_ms limits only the wait for the idle lobby. Loading the saves has its own 60000 ms, so
  // with the defaults the two waits may add up to 180000 ms.
  if (!saves_loaded() || !as_returning_player()) return false;
  if (in_prepare) in_prepare();
  return frames_until(lobby_idle, in_max_ms);
}

void whole_game::shut_down() {
  if (!booted_) return;
  booted_ = false;
  doc_.reset();
  // A boot that stopped early leaves no display to dispose.
  if (stage_) stage_->dispose();
  stage_.reset();
  if (options_.own_process) {
    // As in restart_on(), the reset runs while the store is still open; the store is cleared after
    // it.
    reset_all();
    platform::local_storage::getInstance().clear();
    platform::device_services::getInstance().clear();
    platform::set_clock(nullptr);
    clock_.reset();
  } else {
    platform::local_storage::getInstance().clear();
  }
  fs::remove_all(options_.folder);
  // The exchange empties the list, so a later boot of the same object starts with no folders of
  // this one.
  for (const auto& folder : std::exchange(device_folders_, {})) fs::remove_all(folder);
}

unsigned whole_game::stage_id() { return stage_manager::getInstance().current_stage_id(); }

std::shared_ptr<stages::world::stage_world> whole_game::world() {
  return std::dynamic_pointer_cast<stages::world::stage_world>(
      stage_manager::getInstance().get_stage(common_lib::stage::stage_enum::ID_WORLD));
}

bool whole_game::lobby_idle() {
  auto w = world();
  // The stage id is checked too, since finding the world stage does not show that it is the
  // current one.
  return stage_id() == common_lib::stage::stage_enum::ID_WORLD && w && w->brain() &&
         w->brain()->current_state_type() == 0;
}

bool whole_game::frames_until(const std::function<bool()>& in_done, double in_max_ms) {
  return test::frames_until(stage_.get(), in_done, in_max_ms, FRAME_MS, false);
}

void whole_game::run_ms(double in_ms) {
  // The condition is never met, so the frames run for the full time; 1000 ms is about 60 frames.
  frames_until([] { return false; }, in_ms);
}

bool whole_game::reachable(const platform::display_object* in_node) const {
  if (!in_node || !in_node->stage()) return false;
  const auto r = in_node->get_bounds(stage_.get());
  // The climb starts at the node hit and goes up through its parents, so a hit on a child counts,
  // while another node in front leads past in_node to the root and gives false.
  for (const platform::display_object* h = stage_->hit_test_stage({r.x + r.width / 2, r.y + r.height / 2}); h;
       h = h->parent())
    if (h == in_node) return true;
  return false;
}

void whole_game::tap(const platform::display_object& in_node) {
  const auto r = in_node.get_bounds(stage_.get());
  // The touch goes to whatever the stage finds at that point, so check reachable() first where
  // something may cover the node.
  stage_->on_pointer_down(0, r.x + r.width / 2, r.y + r.height / 2);
  stage_->on_pointer_up(0, r.x + r.width / 2, r.y + r.height / 2);
}

void whole_game::drag(float in_x, float in_y, float in_dx) {
  constexpr int STEPS = 12;
  stage_->on_pointer_down(0, in_x, in_y);
  // With in_dx 120 each step moves 10, and the twelfth lands where the finger is released. One
  // frame runs before each move and one after the release, 13 in total.
  for (int i = 1; i <= STEPS; ++i) {
    test::frame(stage_.get(), FRAME_MS, false);
    stage_->on_pointer_move(0, in_x + in_dx * i / STEPS, in_y);
  }
  stage_->on_pointer_up(0, in_x + in_dx, in_y);
  test::frame(stage_.get(), FRAME_MS, false);
}

bool whole_game::capture(const std::string& in_name) {
  // This folder lies outside the test's own, so the pictures outlast shut_down().
  const auto dir = fs::path(VESK_BINARY_DIR) / "screens";
  fs::create_directories(dir);
  return platform::render_stage_to_png(*stage_, (dir / in_name).string());
}

}  // namespace vesk::test
