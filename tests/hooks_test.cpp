// The popups the server, save and updater code ask for, shown as real windows once the
// document object has started: network errors that retry, the duplicate login, the ban
// notice and the updater's download confirmation. Also the sound package's clean exit.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "back_btn_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/http_connect.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_connect_manager.h"
#include "main_document.h"
#include "platform/core/files.h"
#include "platform/core/http.h"
#include "platform/core/reachability.h"
#include "platform/core/storage.h"
#include "platform/display/button.h"
#include "platform/display/display_stage.h"
#include "platform/display/sound/audio_device.h"
#include "platform/display/text_field.h"
#include "support/shell_fixture.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "ui/popups/ban/ban.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/popups/duplicate/duplicate.h"
#include "ui/popups/notice/notice_abstract.h"
#include "ui/util/gpu/text_button.h"

namespace {

namespace fs = std::filesystem;
using vesk::common_lib::popup::popup_enums;
using vesk::logic::network::Session;
using vesk::ui::popup::gpu::popup_manager;
using vesk::ui::popups::common::common_popup;

const std::string& text_of(const char* in_key) {
  return vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}

void reset_network() {
  vesk::logic::network::http_connect::getInstance().clear();
  vesk::platform::reachability_monitor::getInstance().clear();
  vesk::platform::http_client::getInstance().clear();
}

class hooks_test : public shell_test::shell_fixture {
 protected:
  void SetUp() override {
    shell_fixture::SetUp();
    reset_network();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::path(VESK_BINARY_DIR) / "test-tmp" / "hooks" / info->name();
    fs::remove_all(root_);
    fs::create_directories(root_);
    vesk::platform::set_data_root(root_ / "data");
    ASSERT_TRUE(vesk::platform::local_storage::getInstance().open((root_ / "save.db").string()));
    stage_ = vesk::platform::display_stage::create(1360, 768);
  }
  void TearDown() override {
    doc_.reset();
    if (stage_) stage_->dispose();
    stage_.reset();
    shell_fixture::TearDown();
    reset_network();
    vesk::platform::local_storage::getInstance().clear();
    vesk::platform::set_data_root({});
  }
  // The document with its real services, booted offline to the lobby in a row.
  void boot(const char* in_mode = vesk::conf::MODE_LOCAL) {
    ASSERT_TRUE(vesk::conf::select_mode(in_mode));
    doc_ = std::make_unique<vesk::main_document>(*stage_, 1360, 768, 60, [this] { ++quits_; });
    ASSERT_TRUE(doc_->init());
    auto& stages = vesk::common_lib::stage::stage_manager::getInstance();
    // A new player: the opening scenes and the first pet draw's tutorial end by their idle
    // skips or, where their overlay cannot load without content, by the engine giving them up.
    auto& tutorial = vesk::logic::services::tutorial();
    auto& done = vesk::tutorial::tutorial_data_manager::getInstance();
    auto arrived = [&] {
      return stages.current_stage_id() == 1 && done.is_exist(vesk::tutorial::tutorial_enum::TYPE_INTRO) &&
             done.is_exist(vesk::tutorial::tutorial_enum::TYPE_PET_TAKE_1) && !tutorial.is_playing(0);
    };
    for (int i = 0; i < 60 * 200 && !arrived(); ++i) frame();
    ASSERT_EQ(stages.current_stage_id(), 1u);
    ASSERT_FALSE(tutorial.is_playing(0));
    popup_manager::getInstance().hide_all();
  }
  // The application's frame; the document's root runs the game's frame clock itself.
  void frame() { vesk::test::frame(stage_.get(), 1000.0 / 60, false); }
  void frames(int in_count) {
    for (int i = 0; i < in_count; ++i) frame();
  }
  void tap(const vesk::platform::display_object& in_obj) {
    auto b = in_obj.get_bounds(stage_.get());
    stage_->on_pointer_down(0, b.x + b.width / 2, b.y + b.height / 2);
    stage_->on_pointer_up(0, b.x + b.width / 2, b.y + b.height / 2);
  }
  template <class T>
  std::shared_ptr<T> shown(unsigned in_kind) {
    auto& popups = popup_manager::getInstance();
    return popups.is_show(in_kind) ? std::dynamic_pointer_cast<T>(popups.get_popup(in_kind)) : nullptr;
  }

  fs::path root_;
  std::shared_ptr<vesk::platform::display_stage> stage_;
  std::unique_ptr<vesk::main_document> doc_;
  int quits_ = 0;
};

// Offline, a confirm of the reconnect question without a network shows the error message,
// whose button puts the question again; the back key and the close button refuse it. A
// tutorial cut short by the gate asks the same question.
TEST_F(hooks_test, the_reconnect_offer_offline_asks_again_after_the_error_message_until_refused) {
  boot();
  // A game server is set but cannot be reached: there is one to reconnect to. (With none
  // set the refusal is the plain "server needed" message.)
  vesk::conf::set_server_base("http://127.0.0.1:9");
  const std::shared_ptr<void> restore(nullptr, [](void*) { vesk::conf::set_server_base(""); });
  using vesk::ui::popups::common_confirm::common_confirm;
  ASSERT_FALSE(Session::getInstance().is_server_contents_enable(true));
  frames(40);
  auto offer = shown<common_confirm>(popup_enums::POPUP_COMMON_CONFIRM);
  ASSERT_TRUE(offer);
  EXPECT_NE(offer->txt_desc()->text().find(text_of("NETWORK_CONNECT_CONFIRM")), std::string::npos);
  EXPECT_EQ(offer->btn_action()->text(), text_of("CONFIRM"));

  tap(*offer->btn_action());
  frames(40);
  auto error = shown<common_popup>(popup_enums::POPUP_COMMON);
  ASSERT_TRUE(error) << "the network is down: the error box, not a re-login";
  EXPECT_NE(error->txt_desc()->text().find(text_of("NETWORK_ERROR")), std::string::npos);
  ASSERT_TRUE(error->btn(common_popup::BTN_CONFIRM));
  EXPECT_TRUE(error->btn(common_popup::BTN_CONFIRM)->visible());
  EXPECT_EQ(vesk::common_lib::stage::stage_manager::getInstance().current_stage_id(), 1u);

  // The error's button puts the question again, and a second confirm meets the same message.
  for (int round = 0; round < 2; ++round) {
    tap(*error->btn(common_popup::BTN_CONFIRM));
    frames(40);
    EXPECT_FALSE(shown<common_popup>(popup_enums::POPUP_COMMON)) << round;
    offer = shown<common_confirm>(popup_enums::POPUP_COMMON_CONFIRM);
    ASSERT_TRUE(offer) << "the question is put again, round " << round;
    EXPECT_NE(offer->txt_desc()->text().find(text_of("NETWORK_CONNECT_CONFIRM")), std::string::npos);
    if (round == 1) break;
    tap(*offer->btn_action());
    frames(40);
    error = shown<common_popup>(popup_enums::POPUP_COMMON);
    ASSERT_TRUE(error);
    EXPECT_NE(error->txt_desc()->text().find(text_of("NETWORK_ERROR")), std::string::npos);
  }
  // Refused by its close button: nothing more.
  ASSERT_TRUE(offer->btn_close());
  tap(*offer->btn_close());
  frames(40);
  EXPECT_FALSE(shown<common_confirm>(popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_FALSE(shown<common_popup>(popup_enums::POPUP_COMMON));
  EXPECT_EQ(vesk::common_lib::stage::stage_manager::getInstance().current_stage_id(), 1u);
  EXPECT_EQ(quits_, 0);

  // Refused by the back key (the offer is stacked) or by its close button: nothing more.
  ASSERT_FALSE(Session::getInstance().is_server_contents_enable(true));
  frames(40);
  ASSERT_TRUE(shown<common_confirm>(popup_enums::POPUP_COMMON_CONFIRM));
  vesk::back_btn_manager::getInstance().touch_back_btn();
  frames(40);
  EXPECT_FALSE(shown<common_confirm>(popup_enums::POPUP_COMMON_CONFIRM)) << "the back key closes the offer";
  EXPECT_FALSE(shown<common_popup>(popup_enums::POPUP_COMMON));
  ASSERT_FALSE(Session::getInstance().is_server_contents_enable(true));
  frames(40);
  offer = shown<common_confirm>(popup_enums::POPUP_COMMON_CONFIRM);
  ASSERT_TRUE(offer && offer->btn_close());
  tap(*offer->btn_close());
  frames(40);
  EXPECT_FALSE(shown<common_confirm>(popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_FALSE(shown<common_popup>(popup_enums::POPUP_COMMON));

  // A tutorial that leads to a server action (the first pet draw's free draw) ends there,
  // and the reconnect question is put as anywhere else.
  auto& tutorial = vesk::logic::services::tutorial();
  vesk::tutorial::tutorial_data_manager::getInstance().reset(false);
  ASSERT_TRUE(tutorial.start(vesk::tutorial::tutorial_enum::TYPE_PET_TAKE_1));
  frames(40);
  ASSERT_FALSE(Session::getInstance().is_server_contents_enable(true));
  EXPECT_FALSE(tutorial.is_playing(0));
  frames(40);
  offer = shown<common_confirm>(popup_enums::POPUP_COMMON_CONFIRM);
  ASSERT_TRUE(offer);
  EXPECT_NE(offer->txt_desc()->text().find(text_of("NETWORK_CONNECT_CONFIRM")), std::string::npos)
      << offer->txt_desc()->text();
  EXPECT_EQ(quits_, 0);
}

// tool_local has no game server to go back to, whatever --server says: an online feature
// (the settings' save button) answers with the plain "server needed" message, whose button
// closes it, and no reconnect question is put.
TEST_F(hooks_test, the_row_without_a_game_server_given_one_says_a_server_is_needed_and_offers_no_reconnect) {
  boot(vesk::conf::MODE_TOOL_LOCAL);
  vesk::conf::set_server_base("http://127.0.0.1:9/");
  const std::shared_ptr<void> restore(nullptr, [](void*) { vesk::conf::set_server_base(""); });
  ASSERT_FALSE(Session::getInstance().sync_manual("the 저장 button of the settings window"));
  frames(40);
  EXPECT_FALSE(shown<vesk::ui::popups::common_confirm::common_confirm>(popup_enums::POPUP_COMMON_CONFIRM));
  auto said = shown<common_popup>(popup_enums::POPUP_COMMON);
  ASSERT_TRUE(said) << "the server-needed message";
  EXPECT_NE(said->txt_desc()->text().find(text_of("NETWORK_REQUIRED")), std::string::npos) << said->txt_desc()->text();
  ASSERT_TRUE(said->btn(common_popup::BTN_CONFIRM));
  tap(*said->btn(common_popup::BTN_CONFIRM));
  frames(40);
  EXPECT_FALSE(shown<common_popup>(popup_enums::POPUP_COMMON));
  EXPECT_FALSE(shown<vesk::ui::popups::common_confirm::common_confirm>(popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_EQ(vesk::common_lib::stage::stage_manager::getInstance().current_stage_id(), 1u) << "no boot again";
}

TEST_F(hooks_test, the_updater_without_network_or_content_holds_the_player_at_a_retrying_error_box) {
  boot();
  ASSERT_FALSE(Session::getInstance().is_network_available());
  doc_->resource_updater()->update();
  frames(40);
  auto first = shown<common_popup>(popup_enums::POPUP_COMMON);
  ASSERT_TRUE(first);
  EXPECT_NE(first->txt_desc()->text().find(text_of("NETWORK_ERROR")), std::string::npos);
  std::weak_ptr<common_popup> old = first;
  first.reset();
  // Any close of the one-button box is its confirmation: the updater asks again and,
  // still without network, holds the player at a new box.
  vesk::back_btn_manager::getInstance().touch_back_btn();
  frames(60);
  EXPECT_TRUE(old.expired());
  EXPECT_TRUE(shown<common_popup>(popup_enums::POPUP_COMMON));
}

TEST_F(hooks_test, a_duplicate_login_shows_its_window_offline_for_good_and_its_button_leaves) {
  boot();
  Session::getInstance().show_duplicate_popup();
  frames(40);
  auto window = shown<vesk::ui::popups::duplicate::duplicate>(popup_enums::POPUP_DUPLICATE);
  ASSERT_TRUE(window);
  EXPECT_FALSE(Session::getInstance().connect_again("network")) << "forced offline until a re-login";
  ASSERT_TRUE(window->btn());
  tap(*window->btn());
  frames(30);
  EXPECT_EQ(quits_, 1);
}

TEST_F(hooks_test, a_ban_answer_shows_the_ban_window_whose_button_leaves) {
  boot();
  auto& accounts = vesk::logic::user::user_connect_manager::getInstance();
  accounts.on_ban({"ok", "0"});
  frames(40);
  EXPECT_FALSE(popup_manager::getInstance().get_popup(popup_enums::POPUP_BAN)) << "0 is no ban";
  // The notice, as it shows, switches the network off for good and ends a running
  // tutorial, which then counts as done.
  auto& tutorial = vesk::logic::services::tutorial();
  ASSERT_TRUE(tutorial.start(vesk::tutorial::tutorial_enum::TYPE_LEVEL_UP));
  frames(40);
  ASSERT_TRUE(tutorial.is_playing(vesk::tutorial::tutorial_enum::TYPE_LEVEL_UP));
  accounts.on_ban({"ok", "1"});
  frames(40);
  auto window = shown<vesk::ui::popups::ban::ban>(popup_enums::POPUP_BAN);
  ASSERT_TRUE(window);
  EXPECT_NE(window->btn()->text().find(text_of("EXIT2")), std::string::npos);
  EXPECT_FALSE(tutorial.is_playing(0));
  EXPECT_TRUE(
      vesk::tutorial::tutorial_data_manager::getInstance().is_exist(vesk::tutorial::tutorial_enum::TYPE_LEVEL_UP));
  EXPECT_TRUE(Session::getInstance().is_disable_force());
  EXPECT_FALSE(Session::getInstance().connect_again("network"));
  tap(*window->btn());
  frames(30);
  EXPECT_EQ(quits_, 1);
}

TEST_F(hooks_test, the_speed_advert_closes_the_speed_offer_and_granted_gold_is_told_in_a_toast) {
  boot();
  auto& popups = popup_manager::getInstance();
  popups.show(popup_enums::POPUP_GAME_SPEED_BUFF);
  frames(40);
  ASSERT_TRUE(popups.is_show(popup_enums::POPUP_GAME_SPEED_BUFF));
  vesk::logic::services::popups().hide(popup_enums::POPUP_GAME_SPEED_BUFF);
  frames(40);
  EXPECT_FALSE(popups.is_show(popup_enums::POPUP_GAME_SPEED_BUFF));

  EXPECT_TRUE(vesk::logic::services::popups().show_notice(
      vesk::logic::lang::lang_manager::fill(text_of("NOTE_GOLD_TAKE"), {"1,234,567"})));
  frames(2);
  auto toast = shown<vesk::ui::popups::notice::notice_abstract>(popup_enums::POPUP_NOTICE);
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->msg(), vesk::logic::lang::lang_manager::fill(text_of("NOTE_GOLD_TAKE"), {"1,234,567"}));
}

// A content server on 127.0.0.1: the reachability page, the version answer and no
// archive; records the archive paths asked for.
class content_server {
 public:
  content_server() {
    server_.Post(R"(/vesk(_beta)?/state_check\.php)",
                 [](const httplib::Request&, httplib::Response& res) { res.set_content("1", "text/plain"); });
    server_.Post(R"(/vesk(_beta)?/version_info_req\.php)",
                 [](const httplib::Request&, httplib::Response& res) { res.set_content("1|25|", "text/plain"); });
    auto archive = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      asked_.push_back(req.path);
      res.status = 404;
    };
    server_.Post(R"(/(dev_)?(all|part)/\d+\.zip)", archive);
    server_.Get(R"(/(dev_)?(all|part)/\d+\.zip)", archive);
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
    // Game time waits for this server's answers.
    vesk::test::hold_game_time_for_the_wire();
  }
  ~content_server() {
    server_.stop();
    thread_.join();
  }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  std::size_t asked() {
    std::lock_guard lock(mutex_);
    return asked_.size();
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::vector<std::string> asked_;
};

TEST_F(hooks_test, the_updaters_download_confirmation_is_the_common_box_and_any_close_starts_the_download) {
  content_server server;
  boot();
  vesk::conf::set_server_base(server.base());
  vesk::update::data_update::set_server_url(server.base());
  auto step_until = [&](const std::function<bool()>& in_done) {
    return vesk::test::steps_until(in_done, 5000, [&] { frame(); });
  };
  // The boot watched no server; watch this one from now on.
  reset_network();
  Session::getInstance().clear();
  Session::getInstance().network_check_start();
  ASSERT_TRUE(step_until([] { return Session::getInstance().is_network_available(); }));
  vesk::conf::set_use_server(true);

  doc_->resource_updater()->update();
  ASSERT_TRUE(step_until([&] { return shown<common_popup>(popup_enums::POPUP_COMMON) != nullptr; }));
  auto box = shown<common_popup>(popup_enums::POPUP_COMMON);
  EXPECT_NE(box->txt_desc()->text().find(text_of("RESOURCE_LOAD_CONFIRM")), std::string::npos)
      << box->txt_desc()->text();
  EXPECT_EQ(server.asked(), 0u) << "nothing is downloaded before the player answers";
  box.reset();
  vesk::back_btn_manager::getInstance().touch_back_btn();
  EXPECT_TRUE(step_until([&] { return server.asked() > 0; }));
  vesk::conf::set_server_base("");
}

// The sound package at exit: sounds still loaded in the process-wide sound manager are
// released after the other objects of the package during the exit. Run in a process of
// its own, so that the exit is the real one and the construction order that of the game.
TEST(sound_exit, a_process_that_loaded_sounds_exits_cleanly_without_any_shutdown) {
  // std::system runs a shell, whose /proc/self is the shell: name this binary instead.
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const std::string run =
      "SDL_AUDIODRIVER=dummy VESK_SOUND_EXIT_CHILD=1 '" + self + "' --gtest_filter=sound_exit_child.* > /dev/null 2>&1";
  EXPECT_EQ(std::system(run.c_str()), 0);
}

// The body of the test above; does nothing in an ordinary run.
TEST(sound_exit_child, loads_sounds_and_returns) {
  if (!std::getenv("VESK_SOUND_EXIT_CHILD")) return;
  // The game's order: the device first, then the manager, then the lists.
  vesk::platform::audio_device::getInstance().open();
  auto& sounds = vesk::sound::sound_manager::getInstance();
  ASSERT_TRUE(sounds.load());
  vesk::platform::event_loop::getInstance().run_timers();
  EXPECT_GT(sounds.effect_list().size(), 0u);
}

}  // namespace
