// The cloud-save popup: its own upload's result only, a refused upload failing at once,
// silence failing after 10 s in every build, and nothing but the result closing it.
#include "ui/popups/data_save/data_save.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/network/server_info_manager.h"
#include "logic/user/user_data.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "support/log_lines.h"
#include "support/popups_fixture.h"
#include "support/pump.h"
#include "support/server/fake_game_server.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using ui::popup::gpu::popup_manager;
using ui::popups::data_save::data_save;
using state = data_save::state;

class data_save_test : public popups_fixture {
 public:
  std::shared_ptr<data_save> open() {
    p_ = open_kind<data_save>(popup_enums::POPUP_DATA_SAVE);
    return p_;
  }
  bool closed() { return gone(p_); }
  std::shared_ptr<data_save> p_;
  const std::string& text(std::uint32_t in_id) { return logic::lang::lang_manager::getInstance().get_text(in_id); }
  std::function<void(bool)> answer_;
  int uploads_ = 0;
  // A release row signed in to in_server, whose uploads go out at once.
  static void sign_in_to(test::fake_game_server& in_server) {
    conf::select_mode(conf::MODE_RELEASE);
    conf::set_server_base("http://" + in_server.address());
    logic::network::server_info_manager::getInstance().push_ip(in_server.address());
    auto& session = logic::network::Session::getInstance();
    ASSERT_TRUE(session.network_check_start());
    ASSERT_TRUE(test::pump_until([&] { return session.is_network_available(); }));
    session.set_did_login(true);
    logic::user::user_data::getInstance().set_uid("t1000000000000001");
  }
  void hold_uploads() {
    data_save::set_uploader([this](std::function<void(bool)> in_done) {
      ++uploads_;
      answer_ = std::move(in_done);
      return true;
    });
  }
};

TEST_F(data_save_test, another_parts_upload_is_not_this_popups_success) {
  hold_uploads();
  auto p = open();
  ASSERT_TRUE(p);
  EXPECT_EQ(uploads_, 1);
  EXPECT_EQ(p->current_state(), state::saving);
  EXPECT_EQ(p->txt_desc()->text(), text(logic::lang::lang_enum::DATA_SAVING));
  EXPECT_FALSE(p->btn_confirm()->visible());
  EXPECT_TRUE(capture("popups_data_save.png"));
  // Another part's upload finishing (or being skipped) says nothing about this one.
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_SAVE_CLOUD_COMPLETE);
  run(100);
  EXPECT_EQ(p->current_state(), state::saving);

  // Saving: neither a tap outside nor the back key closes it.
  tap_at(5, 5);
  back_key();
  run(700);
  EXPECT_TRUE(p->visible());

  answer_(true);
  EXPECT_EQ(p->current_state(), state::complete);
  EXPECT_EQ(p->txt_desc()->text(), text(logic::lang::lang_enum::SAVE_COMPLETE));
  EXPECT_TRUE(p->btn_confirm()->visible());
  run(data_save::TIMEOUT_MS + 100, 500);  // the time-out was cancelled
  EXPECT_EQ(p->current_state(), state::complete);
  tap(*p->btn_confirm()->btn());
  tap(*p->btn_confirm()->btn());
  run(700);
  EXPECT_TRUE(closed());
}

// Over the settings window (on the back-key stack, beneath it), the back key closes nothing while
// the save runs; once the result shows it closes the result as its confirm button does, and only
// then the settings.
TEST_F(data_save_test, the_back_key_closes_the_result_and_nothing_beneath_it) {
  hold_uploads();
  auto& popups = popup_manager::getInstance();
  ASSERT_TRUE(popups.show(popup_enums::POPUP_OPTION));
  run(700);
  ASSERT_TRUE(popups.is_show(popup_enums::POPUP_OPTION));
  auto p = open();
  ASSERT_TRUE(p);
  back_key();
  run(700);
  EXPECT_TRUE(p->visible());
  EXPECT_TRUE(popups.is_show(popup_enums::POPUP_OPTION)) << "the settings beneath the saving text stay";
  EXPECT_FALSE(popups.is_show(popup_enums::POPUP_COMMON_CONFIRM)) << "no exit question";
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    if (!ok) {
      p = open();
      ASSERT_TRUE(p);
    }
    answer_(ok);
    ASSERT_EQ(p->current_state(), ok ? state::complete : state::fail);
    back_key();
    run(700);
    EXPECT_TRUE(closed()) << "the result closes";
    EXPECT_TRUE(popups.is_show(popup_enums::POPUP_OPTION)) << "the settings stay";
  }
  back_key();
  run(700);
  EXPECT_FALSE(popups.is_show(popup_enums::POPUP_OPTION));
}

TEST_F(data_save_test, silence_fails_after_ten_seconds_and_a_late_own_answer_still_counts) {
  hold_uploads();
  auto p = open();
  ASSERT_TRUE(p);
  // The upload went out when the show fade ended, about 200 ms ago.
  run(data_save::TIMEOUT_MS - 400, 100);
  EXPECT_EQ(p->current_state(), state::saving);
  run(300);
  EXPECT_EQ(p->current_state(), state::fail);
  EXPECT_EQ(p->txt_desc()->text(), text(logic::lang::lang_enum::SAVE_FAIL));
  answer_(true);  // this popup's own upload, answered late
  EXPECT_EQ(p->current_state(), state::complete);
  tap_at(5, 5);  // after a result a tap outside closes it
  run(700);
  EXPECT_TRUE(closed());
  EXPECT_EQ(uploads_, 1);
}

TEST_F(data_save_test, a_refused_upload_fails_at_once) {
  // The real uploader: no account, nothing can go out.
  auto p = open();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->current_state(), state::fail);
  EXPECT_TRUE(p->btn_confirm()->visible());

  popup_manager::getInstance().hide_all();
  p->hide(false);
  // A failure of the game-service cloud file ends the wait too.
  hold_uploads();
  p = open();
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_SAVE_CLOUD_FAIL);
  EXPECT_EQ(p->current_state(), state::fail);
}

// The button that opened the popup names its save: an upload the server holds fails at
// the popup's 10 s, and the line says so, once.
TEST_F(data_save_test, a_save_without_an_answer_leaves_one_line_naming_the_button) {
  test::fake_game_server server;
  ASSERT_NO_FATAL_FAILURE(sign_in_to(server));
  test::log_lines log("data_save_unanswered");
  server.set_mode(test::fake_game_server::mode::hold);

  p_ = open_kind<data_save>(popup_enums::POPUP_DATA_SAVE,
                            nlohmann::json{{"occasion", "the 저장 button of the battle menu"}});
  ASSERT_TRUE(p_);
  ASSERT_EQ(p_->current_state(), state::saving);
  run(200, 1);  // the document is built one group per 1 ms step
  ASSERT_TRUE(test::pump_until([&] { return server.held() == 1; }));
  run(data_save::TIMEOUT_MS, 500);
  EXPECT_EQ(p_->current_state(), state::fail);
  EXPECT_EQ(log.warnings(), std::vector<std::string>{"[save_data] save upload failed (the 저장 button of the battle "
                                                     "menu): save_data_save4_req had no answer within 10 s"});
}

// The window says the save is complete only when the server's answer says it stored the records;
// any other answer, and a body not in the servers' form, is the fail text.
TEST_F(data_save_test, only_an_answer_that_says_stored_is_complete) {
  test::fake_game_server server;
  ASSERT_NO_FATAL_FAILURE(sign_in_to(server));
  auto& session = logic::network::Session::getInstance();
  struct row {
    const char* body;
    state shown;
  };
  for (const auto& r : {row{"h|0|", state::fail}, row{"", state::fail},
                        row{"<html><body>502 Bad Gateway</body></html>", state::fail}, row{"h|1|", state::complete}}) {
    SCOPED_TRACE(std::string("answer \"") + r.body + "\"");
    const std::string body = r.body;
    server.on("save_data_save4_req", [body](const test::fake_request&) { return body; });
    const auto asked = server.count("save_data_save4_req");
    p_ = open_kind<data_save>(popup_enums::POPUP_DATA_SAVE);
    ASSERT_TRUE(p_);
    ASSERT_TRUE(test::steps_until([&] { return p_->current_state() != state::saving; }, 2000, [&] { run(16, 16); }));
    EXPECT_EQ(server.count("save_data_save4_req"), asked + 1);
    EXPECT_EQ(p_->current_state(), r.shown);
    EXPECT_EQ(p_->txt_desc()->text(), text(r.shown == state::complete ? logic::lang::lang_enum::SAVE_COMPLETE
                                                                      : logic::lang::lang_enum::SAVE_FAIL));
    tap(*p_->btn_confirm()->btn());
    run(700);
    ASSERT_TRUE(closed());
    // Each upload is forced: no 60-second rule between the rows.
    if (!session.is_network_available()) {
      ASSERT_TRUE(session.network_check_start());
      ASSERT_TRUE(test::pump_until([&] { return session.is_network_available(); }));
    }
  }
}

}  // namespace
}  // namespace vesk::popups_test
