#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "back_btn_manager.h"
#include "common_lib/event/common_event.h"
#include "common_lib/file_loader/file_loader_one_by_one.h"
#include "common_lib/file_loader/particle/particle_loader.h"
#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"
#include "common_lib/popup/popup_enums.h"
#include "gpu_main.h"
#include "loading/loading_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_etc_manager.h"
#include "platform/display/display_stage.h"
#include "stages/login/brain.h"
#include "stages/login/loading_gauge.h"
#include "stages/login/stage_login.h"
#include "support/fake_services.h"
#include "support/shell_fixture.h"
#include "ui/popup/gpu/popup_manager.h"

namespace {

using vesk::common_lib::stage::stage_manager;
using vesk::logic::game::boot_loader;
using vesk::logic::game::game_enum;
using vesk::logic::game::game_manager;
using vesk::stages::login::boot_services;

// The boot's services without a server. The network report is scripted: none (the
// monitor stays silent), or "not available" at once.
class fake_services : public boot_services {
 public:
  bool monitor_reports = true;
  bool ip_list_answers = true;
  std::vector<std::string> offline_reasons;
  int account_makes = 0, offline_logins = 0;
  bool terms = false;
  bool prologue_done = false;

  vesk::platform::event_dispatcher session, basic;
  vesk::platform::event_dispatcher& session_events() override { return session; }
  vesk::platform::event_dispatcher& basic_info_events() override { return basic; }
  void network_check_start() override {
    if (monitor_reports) report_offline();
  }
  bool is_network_available() override { return network_; }
  void set_network_disable(const std::string& in_reason) override {
    offline_reasons.push_back(in_reason);
    vesk::conf::set_use_server(false);
    report_offline();
  }
  bool send_server_ip_get_req() override { return true; }  // sent; the answer never comes
  bool send_current_version_req() override { return true; }
  bool need_major_update() override { return false; }
  bool check_version() override { return true; }
  bool is_popup_showing(int) override { return false; }
  bool show_popup(int, bool) override { return true; }
  bool did_accept_terms() override { return terms; }
  void set_did_accept_terms(bool in_on) override { terms = in_on; }
  void sound_load() override {}
  bool has_platform_id() override { return false; }
  void clear_platform_id() override {}
  bool save_sync_start() override { return false; }
  void account_make() override { ++account_makes; }
  bool is_online_uid() override { return false; }
  bool account_register_req() override { return false; }
  void basic_info_reset() override {}
  void login_offline() override { ++offline_logins; }
  bool server_initialize() override { return false; }
  bool send_basic_info_req() override { return true; }
  bool did_login() override { return false; }
  void reset_save_version_for_newer_save() override {}
  void write_game_version(const std::string&) override {}
  void enter_game_step(int in_step) override { steps.push_back(in_step); }
  int game_speed_buff_type() override { return -1; }
  void game_speed_buff(int in_type, int in_seconds) override { buffs.emplace_back(in_type, in_seconds); }
  bool is_tutorial_finished(int) override { return prologue_done; }
  bool is_banned() override { return false; }
  bool start_tutorial(int in_id) override { return vesk::tutorial::tutorial_manager::getInstance().start(in_id); }

  bool network_ = true;
  std::vector<int> steps;
  std::vector<std::pair<int, int>> buffs;

 private:
  void report_offline() {
    network_ = false;
    game_manager::getInstance().dispatch_event(game_enum::EVENT_SERVER_STATUS_RESULT, false);
  }
};

class boot_test : public shell_test::shell_fixture {
 protected:
  void SetUp() override {
    shell_fixture::SetUp();
    vesk::conf::select_mode(vesk::conf::MODE_LOCAL);  // a debug row: state traces on
    services_ = std::make_shared<fake_services>();
    boot_services::install(services_);
    // The scenes the login plays change stages through the stage service.
    vesk::test::fake<vesk::test::fake_stage>().on_change_stage = [](int32_t in_id) {
      return in_id >= 0 && stage_manager::getInstance().change_stage(static_cast<unsigned>(in_id));
    };
    stage_ = vesk::platform::display_stage::create(1360, 768);
    root_ = vesk::gpu_main::create();
    stage_->add_child(root_);
    root_->start();
    // The hub starts once the font service answered (its package is missing here).
    for (int i = 0; i < 10 && !root_->fonts_loaded(); ++i) vesk::test::frame(nullptr, 0, false);
    ASSERT_TRUE(root_->fonts_loaded());
  }
  void TearDown() override {
    root_.reset();
    if (stage_) stage_->dispose();
    stage_.reset();
    shell_fixture::TearDown();
  }
  // One application frame of 1/60 s: timers, then the frame broadcast (the root runs the
  // game's frame clock itself).
  void frame() { vesk::test::frame(stage_.get(), 1000.0 / 60, false); }
  void frames_until(const std::function<bool()>& in_done, int in_max) {
    (void)vesk::test::frames_until(stage_.get(), in_done, in_max, 1000.0 / 60, false);
  }
  std::vector<int> boot_order() const {
    std::vector<int> out;
    for (const auto& l : traces_) {
      auto at = l.find("boot state ");
      if (at == std::string::npos) continue;
      out.push_back(std::stoi(l.substr(l.find("-> ") + 3)));
    }
    return out;
  }
  vesk::stages::login::stage_login* login() {
    return static_cast<vesk::stages::login::stage_login*>(stage_manager::getInstance().get_stage(2).get());
  }

  std::shared_ptr<fake_services> services_;
  std::shared_ptr<vesk::platform::display_stage> stage_;
  std::shared_ptr<vesk::gpu_main> root_;
};

TEST_F(boot_test, offline_boot_walks_every_state_in_order_to_the_lobby) {
  auto& stages = stage_manager::getInstance();
  EXPECT_EQ(stages.current_stage_id(), 2u);
  // First run: the login plays the remembered opening on the story-talk stage; left
  // without a touch, its idle skip ends it after 60 s and it hands over to the lobby.
  frames_until([&] { return stages.current_stage_id() == 1; }, 60 * 90);
  EXPECT_EQ(boot_order(), (std::vector<int>{6, 10, 12, 13, 8, 4, 9, 2, 1, 7, 14, 0, 11, 3, 5}));
  EXPECT_EQ(stages.current_stage_id(), 1u);
  EXPECT_TRUE(traced("change_stage 2 -> 4"));
  EXPECT_TRUE(traced("change_stage 4 -> 1"));
  EXPECT_FALSE(traced("change_stage 2 -> 1"));
  EXPECT_TRUE(services_->terms);
  EXPECT_EQ(services_->offline_logins, 1);
  EXPECT_EQ(services_->account_makes, 1);
  EXPECT_EQ(vesk::logic::game::boot_loader::getInstance().loaded_tables().size(), 49u);
  // The enter-game steps ran once each, in order, one per frame.
  std::vector<int> expected_steps;
  for (int s = 2; s <= 22; ++s)
    if (s != 21) expected_steps.push_back(s);
  EXPECT_EQ(services_->steps, expected_steps);
  EXPECT_EQ(services_->buffs, (std::vector<std::pair<int, int>>{{1, 999999999}}));
  // The login stage faded out and released its contents.
  frames_until([&] { return login()->get_brain() == nullptr; }, 60 * 5);
  EXPECT_EQ(login()->get_brain(), nullptr);
  EXPECT_FALSE(login()->visible());
  // The lobby lifted the curtain.
  auto& overlay = vesk::loading::loading_manager::getInstance();
  frames_until([&] { return !overlay.is_show_curtain(); }, 60 * 5);
  EXPECT_FALSE(overlay.is_show_curtain());
}

TEST_F(boot_test, with_the_prologue_done_the_hand_over_goes_straight_to_the_lobby) {
  services_->prologue_done = true;
  auto& stages = stage_manager::getInstance();
  frames_until([&] { return stages.current_stage_id() == 1; }, 60 * 20);
  EXPECT_EQ(stages.current_stage_id(), 1u);
  EXPECT_TRUE(traced("change_stage 2 -> 1"));
  EXPECT_FALSE(traced("change_stage 2 -> 4"));
}

// Leaving the login stage empties the particle and atlas loaders: what the boot loaded
// and what was still on its way do not outlive it.
TEST_F(boot_test, leaving_the_login_stage_empties_the_particle_and_atlas_loaders) {
  namespace fl = vesk::common_lib::file_loader;
  services_->prologue_done = true;
  frames_until([&] { return traced("state_enter_game enter"); }, 60 * 20);
  ASSERT_TRUE(traced("state_enter_game enter"));
  auto& particles = fl::particle::particle_loader::getInstance();
  auto& atlases = fl::texture_atlas::texture_atlas_loader::getInstance();
  int particle_answers = 0, atlas_answers = 0;
  auto on_particle =
      fl::make_callback<void(const std::string&, const std::shared_ptr<vesk::platform::particle_system>&)>(
          [&](const std::string&, const auto&) { ++particle_answers; });
  auto on_atlas = fl::make_callback<void(const std::string&, const std::shared_ptr<vesk::platform::texture_atlas>&)>(
      [&](const std::string&, const auto&) { ++atlas_answers; });
  ASSERT_TRUE(particles.load("boot/spark.pex", "boot/spark.png", on_particle));
  ASSERT_TRUE(atlases.load("boot_atlas", "boot/", "boot/", on_atlas, true));
  ASSERT_TRUE(particles.is_loading("boot/spark.png"));
  ASSERT_TRUE(atlases.is_loading("boot_atlas"));
  // Left at once: the hand-over hides the login stage before the files answer.
  stage_manager::getInstance().change_stage(1);
  EXPECT_FALSE(particles.is_loading("boot/spark.png"));
  EXPECT_FALSE(atlases.is_loading("boot_atlas"));
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_FALSE(particles.is_loaded("boot/spark.png"));
  EXPECT_FALSE(atlases.is_held("boot_atlas"));
  EXPECT_EQ(particle_answers + atlas_answers, 0) << "dropped loads answer nobody";
}

// Every hand-over to the next stage drops the pictures still queued one by one, even
// when no stage follows.
TEST_F(boot_test, next_stage_drops_the_queued_pictures_first) {
  namespace fl = vesk::common_lib::file_loader;
  auto& queue = fl::file_loader_one_by_one::getInstance();
  int loaded = 0, dropped = 0;
  auto on_img = fl::make_callback<void(const std::string&, const fl::bitmap_ptr&)>(
      [&](const std::string&, const auto&) { ++loaded; });
  auto on_fail = fl::make_callback<void(const std::string&)>([&](const std::string&) { ++dropped; });
  queue.add_load_img("lobby", "images/a.png", on_img, false, on_fail);
  queue.add_load_img("lobby", "images/b.png", on_img, false, on_fail);
  ASSERT_EQ(queue.pending(), 2u);
  game_manager::getInstance().set_game_type(-1);
  EXPECT_FALSE(vesk::logic::game::game_etc_manager::getInstance().next_stage());
  EXPECT_EQ(queue.pending(), 0u);
  EXPECT_EQ(dropped, 2);
  EXPECT_EQ(loaded, 0);
}

TEST_F(boot_test, time_limits_turn_a_silent_server_offline_and_the_boot_goes_on) {
  // The monitor never reports and the server list never answers.
  services_->monitor_reports = false;
  auto state = [&] { return login()->get_brain() ? login()->get_brain()->current_state_type() : -1; };
  frames_until([&] { return state() == 6; }, 200);
  ASSERT_EQ(state(), 6);
  for (int i = 0; i < 60 * 29; ++i) frame();
  EXPECT_EQ(state(), 6);  // still waiting before 30 s of frame time
  frames_until([&] { return state() != 6; }, 120);
  EXPECT_EQ(services_->offline_reasons, (std::vector<std::string>{"network check"}));
  // Offline now, so the rest of the boot passes without waiting on another limit (the
  // remembered opening's idle skip on the way included).
  auto& stages = stage_manager::getInstance();
  frames_until([&] { return stages.current_stage_id() == 1; }, 60 * 90);
  EXPECT_EQ(stages.current_stage_id(), 1u);
}

TEST_F(boot_test, the_server_list_limit_ends_its_wait) {
  // Network up and the server in use: the list is requested and never answered.
  services_->monitor_reports = false;
  auto state = [&] { return login()->get_brain() ? login()->get_brain()->current_state_type() : -1; };
  frames_until([&] { return state() == 6; }, 200);
  game_manager::getInstance().dispatch_event(game_enum::EVENT_SERVER_STATUS_RESULT, true);
  ASSERT_EQ(state(), 10);
  // A repeated report does not move the boot again.
  game_manager::getInstance().dispatch_event(game_enum::EVENT_SERVER_STATUS_RESULT, true);
  EXPECT_EQ(state(), 10);
  for (int i = 0; i < 60 * 29; ++i) frame();
  EXPECT_EQ(state(), 10);
  frames_until([&] { return state() != 10; }, 120);
  EXPECT_EQ(services_->offline_reasons, (std::vector<std::string>{"ip get"}));
  EXPECT_NE(state(), 10);
}

TEST_F(boot_test, atlas_limit_and_guarded_completions) {
  // The common atlases never finish: the atlas state ends by its 10 s limit.
  vesk::test::fake<vesk::test::fake_common_atlas>().on_load_common_atlases = [](std::function<void()>) {
    return false;
  };
  auto state = [&] { return login()->get_brain() ? login()->get_brain()->current_state_type() : -1; };
  frames_until([&] { return state() == 2; }, 60 * 10);
  ASSERT_EQ(state(), 2);
  // A completion of a later step, sent early, is refused.
  game_manager::getInstance().dispatch_event(game_enum::EVENT_SYNC_COMPLETE);
  EXPECT_EQ(state(), 2);
  for (int i = 0; i < 60 * 9; ++i) frame();
  EXPECT_EQ(state(), 2);
  frames_until([&] { return state() != 2; }, 120);
  EXPECT_NE(state(), 2);
}

TEST_F(boot_test, login_fail_stops_the_boot_and_back_asks_to_exit) {
  auto state = [&] { return login()->get_brain() ? login()->get_brain()->current_state_type() : -1; };
  frames_until([&] { return state() == 5; }, 60 * 10);
  game_manager::getInstance().dispatch_event(game_enum::EVENT_LOGIN_FAIL);
  EXPECT_EQ(state(), 15);
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_EQ(stage_manager::getInstance().current_stage_id(), 2u);
  // The version-low notice the enter-game step shows before it sends "login_fail", which the back
  // key never closes: the back key offers the exit question (the common popup, kind 2) over it, on
  // the back-key stack, and a second one closes the question and leaves the notice.
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  constexpr unsigned NOTICE = vesk::common_lib::popup::popup_enums::POPUP_VERSION_LOW;
  constexpr unsigned QUESTION = vesk::common_lib::popup::popup_enums::POPUP_COMMON;
  ASSERT_TRUE(popups.show(NOTICE));
  for (int i = 0; i < 60; ++i) frame();
  ASSERT_TRUE(popups.is_show(NOTICE));
  EXPECT_TRUE(vesk::back_btn_manager::getInstance().touch_back_btn());
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_TRUE(popups.is_show(QUESTION));
  const auto& stacked = popups.show_popup_index_vec();
  EXPECT_EQ(std::count(stacked.begin(), stacked.end(), QUESTION), 1);
  EXPECT_EQ(popups.box_over_back_key(), static_cast<int>(QUESTION)) << "drawn over the notice";
  (void)vesk::back_btn_manager::getInstance().touch_back_btn();
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_FALSE(popups.is_show(QUESTION));
  EXPECT_TRUE(popups.is_show(NOTICE));
}

TEST_F(boot_test, gauge_levels_and_creep) {
  using vesk::stages::login::loading_gauge;
  auto gauge = loading_gauge::create();
  gauge->start();
  gauge->set_level(0);
  EXPECT_EQ(gauge->count(), 0);
  gauge->set_level(13);
  EXPECT_EQ(gauge->count(), 90);
  gauge->set_level(15);
  gauge->set_level(-1);
  EXPECT_EQ(gauge->level(), 13);
  // The creep adds one step per 400 ms up to 96 and stops there.
  for (int i = 0; i < 100; ++i) {
    clock_->advance(400);
    gauge->on_frame();
  }
  EXPECT_EQ(gauge->count(), 96);
  EXPECT_EQ(gauge->count_text(), "LOADING...96%");
  gauge->set_level(12);
  EXPECT_EQ(gauge->count(), 88);
  for (int i = 0; i < 20; ++i) {
    clock_->advance(400);
    gauge->on_frame();
  }
  EXPECT_EQ(gauge->count(), 90);
  gauge->on_progress(1234, 5678);
  EXPECT_FALSE(gauge->resource_line_visible());
  gauge->set_level(4);
  gauge->on_progress(1234, 5678);
  EXPECT_EQ(gauge->resource_text(), "1,234/5,678");
  gauge->complete();
  EXPECT_EQ(gauge->count(), 100);
}

// The real binary, headless, in a folder with an empty assets/ and no server.
TEST(game_binary_test, boots_headless_to_the_lobby_offline) {
  namespace fs = std::filesystem;
  fs::path dir = fs::path(VESK_BINARY_DIR) / "test-tmp" / "shell-boot";
  fs::remove_all(dir);
  fs::create_directories(dir / "assets");
  fs::create_directories(dir / "data");
  fs::create_directories(fs::path(VESK_BINARY_DIR) / "screens");
  const fs::path shot = fs::path(VESK_BINARY_DIR) / "screens" / "shell_boot_lobby.png";
  auto run = [&](int& out_rc) {
    // Started from the build folder: the content folder comes from the flag, not from
    // where the game was started.
    std::string cmd = "cd '" + std::string(VESK_BINARY_DIR) +
                      "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 '" + std::string(VESK_GAME_BINARY) +
                      "' --headless --fast --frames 10000 --mode local --assets-dir '" + (dir / "assets").string() +
                      "' --data-dir '" + (dir / "data").string() + "' --screenshot '" + shot.string() + "' 2> '" +
                      (dir / "stderr.txt").string() + "' > '" + (dir / "stdout.txt").string() + "'";
    out_rc = std::system(cmd.c_str());
    std::ifstream in(dir / "stderr.txt");
    std::stringstream err;
    err << in.rdbuf();
    return err.str();
  };
  int rc = -1;
  const std::string log = run(rc);
  EXPECT_EQ(rc, 0) << log;
  EXPECT_NE(log.find("[stage_login] state_network_state_check enter"), std::string::npos) << log;
  EXPECT_NE(log.find("[stage_login] state_enter_game enter"), std::string::npos) << log;
  // A first run plays the remembered opening (its idle skip ends it after 60 s) and
  // then the opening in the lobby.
  EXPECT_NE(log.find("change_stage 2 -> 4"), std::string::npos) << log;
  EXPECT_NE(log.find("change_stage 4 -> 1"), std::string::npos) << log;
  EXPECT_NE(log.find("[intro]complete"), std::string::npos) << log;
  EXPECT_TRUE(fs::exists(shot));
  EXPECT_NE(log.find("content folder " + (dir / "assets").string()), std::string::npos) << log;
  EXPECT_TRUE(fs::exists(dir / "data" / "analytics.log")) << "hits are written in the data folder";

  // The next start goes straight to the lobby as well.
  const std::string again = run(rc);
  EXPECT_EQ(rc, 0) << again;
  EXPECT_EQ(again.find("change_stage 2 -> 4"), std::string::npos) << again;
  EXPECT_NE(again.find("change_stage 2 -> 1"), std::string::npos) << again;
}

}  // namespace
