// The message box: the reply is read as whole groups of valid rewards only, and a message
// pays only after the server confirmed its deletion, once however often it is tapped; a
// deletion carried out whose answer was lost pays once at the next read of the box; a
// read that fails says so and is asked again once the game is back online.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/event/events_fixture.h"
#include "contents/event/logic/connect_manager.h"
#include "contents/event/logic/message_data.h"
#include "contents/event/ui/event_home/event_home.h"
#include "contents/event/ui/event_home/message/event_home_message.h"
#include "contents/event/ui/event_home/rows/row_list.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/user/user_data.h"
#include "logic/user/util/reserve_ledger.h"
#include "platform/display/text_field.h"
#include "support/log_lines.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/notice/notice.h"

namespace {

using strings = std::vector<std::string>;
using vesk::common_lib::popup::popup_enums;
using vesk::contents::event::logic::connect_manager;
using vesk::contents::event::logic::message_data;
using vesk::contents::event::ui::event_home::event_home;
using vesk::contents::event::ui::event_home::message::event_home_message;
using vesk::logic::network::http_connect;
using vesk::logic::network::Session;
using vesk::test::fake_game_server;

// A box on the server that lists message 5 (300 star stones) until a deletion of it, which
// answers delete_answer; handlers run on the server's thread.
struct box_of_five {
  std::mutex mutex;
  bool holds_five = true;
  std::string delete_answer = fake_game_server::reply({"1"});
  bool deleted() {
    std::lock_guard lock(mutex);
    return !holds_five;
  }
};
std::shared_ptr<box_of_five> serve_box_of_five(fake_game_server& io_server) {
  auto box = std::make_shared<box_of_five>();
  io_server.on("message_get_req", [box](const vesk::test::fake_request&) {
    std::lock_guard lock(box->mutex);
    return fake_game_server::reply(box->holds_five ? strings{"5", "1", "0", "300"} : strings{"-1"});
  });
  io_server.on("message_delete_req", [box](const vesk::test::fake_request&) {
    std::lock_guard lock(box->mutex);
    box->holds_five = false;
    return box->delete_answer;
  });
  return box;
}

class messages : public vesk::events_test::events_fixture {
 protected:
  std::shared_ptr<event_home_message> open_box() {
    auto window = open_kind<event_home>(popup_enums::POPUP_EVENT, 3);
    return std::dynamic_pointer_cast<event_home_message>(window->current_part());
  }
  // The game goes offline on a request the server holds: its reply timer runs out.
  void stall() {
    ASSERT_TRUE(vesk::test::pump_until([&] { return server_->held() >= 1; }));
    run(http_connect::REPLY_TIMEOUT_MS + 100, 100);
    ASSERT_FALSE(Session::getInstance().did_login());
  }
  // The server answers again; the next probe finds it and the game is back online.
  void reconnect() {
    server_->set_mode(fake_game_server::mode::answer);
    run(http_connect::PROBE_INTERVAL_MS + 100, 100);
    ASSERT_TRUE(vesk::test::pump_until([] { return Session::getInstance().did_login(); }));
  }
  static std::string text(const char* in_key) {
    return vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
  }
};

TEST_F(messages, only_whole_groups_of_valid_rewards_are_read) {
  struct row {
    strings reply;
    std::vector<message_data> expect;
  };
  const message_data five{5, 1, 0, 300};
  const row rows[] = {
      {{"h", "5", "1", "0", "300"}, {five}},
      {{"h", "5", "1", "0", "300", "6", "1"}, {five}},         // a broken last group
      {{"h", "5", "1", "0", "0"}, {}},                         // value 0
      {{"h", "5", "1", "0", "10000000000"}, {}},               // value 10^10
      {{"h", "5", "1", "0", "1000000000"}, {{5, 1, 0, 1e9}}},  // value 10^9
      {{"h", "-1"}, {}},                                       // an empty box
      {{"h"}, {}},                                             // only the header
      {{"h", "5", "99", "0", "3"}, {}},                        // an unknown type
      {{"h", "5", "12", "15", "1"}, {}},                       // a card type outside its table
      {{"h", "5", "14", "2", "1", "6", "12", "11", "2"}, {{5, 14, 2, 1}, {6, 12, 11, 2}}},
      {{"h", "x", "1", "0", "3", "-2", "1", "0", "3"}, {}},  // a number that is none, a negative number
  };
  for (const auto& r : rows) EXPECT_EQ(message_data::read_answer(r.reply), r.expect) << r.reply.size();
  strings many{"h"};
  for (int i = 0; i < 120; ++i) many.insert(many.end(), {std::to_string(i), "1", "0", "10"});
  EXPECT_EQ(message_data::read_answer(many).size(), message_data::MAX_COUNT);
}

TEST_F(messages, a_message_pays_once_after_its_deletion_is_confirmed) {
  go_online();
  server_->on_reply("message_get_req", {"5", "1", "0", "300", "6", "1", "0", "40"});
  server_->on_reply("message_delete_req", {"0"});
  auto window = open_kind<event_home>(popup_enums::POPUP_EVENT, 3);
  ASSERT_TRUE(settle("message_get_req"));
  auto page = std::dynamic_pointer_cast<event_home_message>(window->current_part());
  ASSERT_TRUE(page);
  ASSERT_EQ(page->messages().size(), 2u);
  EXPECT_EQ(page->rows().size(), 2u);
  EXPECT_TRUE(capture("event_tab_message.png"));

  auto& connect = connect_manager::getInstance();
  const double before = star_stones();
  // The server refuses the deletion: nothing is paid.
  ASSERT_TRUE(connect.message_receive(page->messages()[0]));
  EXPECT_FALSE(connect.message_receive(page->messages()[0])) << "a second tap while it is under way";
  ASSERT_TRUE(settle("message_delete_req"));
  EXPECT_EQ(server_->count("message_delete_req"), 1u);
  EXPECT_EQ(server_->requests_named("message_delete_req")[0].field("no"), "5");
  EXPECT_EQ(star_stones(), before);

  // Confirmed: paid once, and the box is read again.
  server_->on_reply("message_delete_req", {"1"});
  server_->on_reply("message_get_req", {"6", "1", "0", "40"});
  server_->clear_requests();
  ASSERT_TRUE(connect.message_receive(page->messages()[0]));
  ASSERT_TRUE(settle("message_get_req"));
  EXPECT_EQ(star_stones(), before + 300);
  EXPECT_EQ(page->messages().size(), 1u);
}

TEST_F(messages, the_box_says_when_it_needs_a_connection_and_when_it_is_empty) {
  auto& lang = vesk::logic::lang::lang_manager::getInstance();
  auto window = open_kind<event_home>(popup_enums::POPUP_EVENT, 3);
  auto page = std::dynamic_pointer_cast<event_home_message>(window->current_part());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->txt_empty()->text(), lang.get_text_using_str("NETWORK_REQUIRED")) << "offline";
  EXPECT_TRUE(page->rows().empty());
  vesk::ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_EVENT);
  run(700);
  go_online();
  // The empty box as the servers write it says no message came; an answer that is no box
  // says the read failed.
  struct row {
    std::string body;
    const char* text_key;
  };
  for (const auto& r :
       {row{"h|", "MESSAGE_EMPTY"}, row{"h|-1|", "MESSAGE_EMPTY"}, row{"garbage", "MESSAGE_READ_FAILED"},
        row{"<html>500|Internal Server Error</html>", "MESSAGE_READ_FAILED"}}) {
    SCOPED_TRACE('"' + r.body + '"');
    server_->on("message_get_req", [body = r.body](const vesk::test::fake_request&) { return body; });
    server_->clear_requests();
    window = open_kind<event_home>(popup_enums::POPUP_EVENT, 3);
    ASSERT_TRUE(settle("message_get_req"));
    page = std::dynamic_pointer_cast<event_home_message>(window->current_part());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->rows().empty());
    EXPECT_EQ(page->txt_empty()->text(), lang.get_text_using_str(r.text_key));
    vesk::ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_EVENT);
    run(700);
  }
}

TEST_F(messages, a_deletion_dropped_on_the_way_is_no_longer_under_way) {
  go_online();
  server_->on_reply("message_get_req", {"5", "1", "0", "300"});
  auto window = open_kind<event_home>(popup_enums::POPUP_EVENT, 3);
  ASSERT_TRUE(settle("message_get_req"));
  auto page = std::dynamic_pointer_cast<event_home_message>(window->current_part());
  ASSERT_TRUE(page && page->messages().size() == 1u);
  auto& connect = connect_manager::getInstance();
  server_->set_mode(vesk::test::fake_game_server::mode::hold);
  ASSERT_TRUE(connect.message_receive(page->messages()[0]));
  ASSERT_TRUE(vesk::test::pump_until([&] { return server_->held() == 1; }));
  EXPECT_TRUE(connect.is_receiving(5));
  // The queue is dropped (the game went offline) before the server answers.
  vesk::logic::network::http_connect::getInstance().reset();
  vesk::test::pump_for(100);
  EXPECT_FALSE(connect.is_receiving(5)) << "the receive button works again";
  const double before = star_stones();
  server_->set_mode(vesk::test::fake_game_server::mode::answer);
  vesk::test::pump_for(200);
  EXPECT_EQ(star_stones(), before) << "the dropped answer pays nothing";
}

TEST_F(messages, a_box_read_that_fails_says_so_and_is_asked_again_after_the_reconnect) {
  go_online();
  Session::getInstance().set_db_idx(7);
  server_->on_reply("message_get_req", {"5", "1", "0", "300"});
  struct row {
    const char* what;
    fake_game_server::mode fails;
  };
  bool captured = false;
  for (const auto& r : {row{"a stall", fake_game_server::mode::hold}, row{"a reset", fake_game_server::mode::fail}}) {
    SCOPED_TRACE(r.what);
    server_->set_mode(r.fails);
    server_->clear_requests();
    auto page = open_box();
    ASSERT_TRUE(page);
    if (r.fails == fake_game_server::mode::hold) stall();
    ASSERT_TRUE(vesk::test::pump_until([] { return !Session::getInstance().did_login(); }));
    run(20);
    EXPECT_EQ(page->txt_empty()->text(), text("NETWORK_REQUIRED")) << "not a blank page";
    EXPECT_TRUE(page->rows().empty());
    if (!captured) captured = capture("event_tab_message_unread.png");
    server_->clear_requests();
    reconnect();
    ASSERT_TRUE(settle("message_get_req"));
    EXPECT_EQ(page->messages().size(), 1u) << "asked again once online";
    EXPECT_EQ(page->txt_empty()->text(), "");
    vesk::ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_EVENT);
    run(700);
  }
}

// The server deletes the message but its answer never arrives (the reply timer runs
// out, or the game is closed before it): the deletion was noted before it was asked, so
// the next read of the box, which no longer lists the message, pays it once; later
// reads, also in a new run, pay nothing more.
TEST_F(messages, a_deletion_whose_answer_is_lost_pays_once_at_the_next_read) {
  go_online();
  Session::getInstance().set_db_idx(7);
  auto server_side = serve_box_of_five(*server_);
  const auto deleted = [server_side] { return server_side->deleted(); };
  auto page = open_box();
  ASSERT_TRUE(page);
  ASSERT_TRUE(settle("message_get_req"));
  ASSERT_EQ(page->messages().size(), 1u);
  auto& connect = connect_manager::getInstance();
  const double before = star_stones();
  server_->set_mode(fake_game_server::mode::hold);
  ASSERT_TRUE(connect.message_receive(page->messages()[0]));
  stall();
  // Carried out on the server after the game stopped waiting for it.
  server_->set_mode(fake_game_server::mode::answer);
  ASSERT_TRUE(vesk::test::pump_until(deleted, 5000, [] {}));
  run(100);
  EXPECT_EQ(star_stones(), before);

  reconnect();
  server_->clear_requests();
  ASSERT_TRUE(connect.message_get());
  ASSERT_TRUE(settle("message_get_req"));
  EXPECT_EQ(star_stones(), before + 300) << "the box no longer lists it: paid";
  EXPECT_FALSE(vesk::logic::user::util::reserve_ledger::getInstance().has_pending("message"));
  for (const bool new_run : {false, true}) {
    // A new run reads the ledger back from the store.
    if (new_run) vesk::logic::user::util::reserve_ledger::getInstance().clear();
    server_->clear_requests();
    ASSERT_TRUE(connect.message_get());
    ASSERT_TRUE(settle("message_get_req"));
    EXPECT_EQ(star_stones(), before + 300) << "paid once";
  }
}

// A deletion answered an error page: its warning quotes the page, the note stays for the next
// box read, and the player is told that the message did not come (받기 does not look dead).
TEST_F(messages, a_deletion_answered_an_error_page_says_what_came) {
  go_online();
  constexpr const char* PAGE = "<html><head><title>502 Bad Gateway</title></head><body>nginx</body></html>";
  server_->on_reply("message_get_req", {"5", "1", "0", "300"});
  server_->on("message_delete_req", [](const vesk::test::fake_request&) { return std::string(PAGE); });
  auto page = open_box();
  ASSERT_TRUE(settle("message_get_req"));
  ASSERT_TRUE(page);
  ASSERT_EQ(page->messages().size(), 1u);
  vesk::test::log_lines log("message_delete_page");
  const double before = star_stones();
  ASSERT_TRUE(connect_manager::getInstance().message_receive(page->messages()[0]));
  ASSERT_TRUE(settle("message_delete_req"));
  const std::string expected =
      "message_delete_req of message 5 not confirmed (an error page \"" + std::string(PAGE) + "\")";
  std::size_t quoted = 0;
  for (const auto& line : log.warnings()) quoted += line.find(expected) != std::string::npos;
  EXPECT_EQ(quoted, 1u) << expected;
  EXPECT_TRUE(vesk::logic::user::util::reserve_ledger::getInstance().has_pending("message")) << "the note stays";
  EXPECT_EQ(star_stones(), before);
  run(500);
  const auto toast = std::dynamic_pointer_cast<vesk::ui::popups::notice::notice>(
      vesk::ui::popup::gpu::popup_manager::getInstance().get_popup(popup_enums::POPUP_NOTICE));
  ASSERT_TRUE(toast && vesk::ui::popup::gpu::popup_manager::getInstance().is_show(popup_enums::POPUP_NOTICE));
  EXPECT_EQ(toast->txt_msg()->text(), text("MESSAGE_NOT_CONFIRMED"));
  EXPECT_TRUE(capture("message_delete_not_confirmed.png"));
}

// 받기 again after that toast, the server no longer holding the message (the first deletion was
// carried out): the box is read at once, which pays the note once and shows the box without it.
TEST_F(messages, receiving_again_after_an_unconfirmed_deletion_pays_at_once) {
  go_online();
  auto server_side = serve_box_of_five(*server_);
  {
    std::lock_guard lock(server_side->mutex);
    server_side->delete_answer = "<html><head><title>502 Bad Gateway</title></head><body>nginx</body></html>";
  }
  auto page = open_box();
  ASSERT_TRUE(settle("message_get_req"));
  ASSERT_TRUE(page);
  ASSERT_EQ(page->messages().size(), 1u);
  auto& connect = connect_manager::getInstance();
  const double before = star_stones();
  ASSERT_TRUE(connect.message_receive(page->messages()[0]));
  ASSERT_TRUE(settle("message_delete_req"));
  ASSERT_EQ(star_stones(), before);
  {
    std::lock_guard lock(server_side->mutex);
    server_side->delete_answer = fake_game_server::reply({"0"});
  }
  server_->clear_requests();
  ASSERT_TRUE(connect.message_receive(page->messages()[0]));
  ASSERT_TRUE(settle("message_get_req"));
  EXPECT_EQ(star_stones(), before + 300) << "paid at the second 받기";
  EXPECT_TRUE(page->messages().empty()) << "the box shown without it";
  EXPECT_FALSE(vesk::logic::user::util::reserve_ledger::getInstance().has_pending("message"));
  run(500);
  EXPECT_TRUE(capture("message_received_again.png"));
  server_->clear_requests();
  ASSERT_TRUE(connect.message_get());
  ASSERT_TRUE(settle("message_get_req"));
  EXPECT_EQ(star_stones(), before + 300) << "paid once";
}

// A deletion refused ends its note unpaid; one answered with an empty body leaves its note
// to the next read, and only a box settles it; should the game close with a deletion on
// its way, the next read settles it by the box alone.
TEST_F(messages, a_noted_deletion_pays_only_for_a_message_gone_from_the_box) {
  go_online();
  auto& connect = connect_manager::getInstance();
  auto& ledger = vesk::logic::user::util::reserve_ledger::getInstance();
  const message_data five{5, 1, 0, 300};
  server_->on_reply("message_delete_req", {"0"});
  ASSERT_TRUE(connect.message_receive(five));
  ASSERT_TRUE(settle("message_delete_req"));
  EXPECT_FALSE(ledger.has_pending("message")) << "refused: the note ends";
  server_->on("message_delete_req", [](const vesk::test::fake_request&) { return std::string(); });
  server_->clear_requests();
  ASSERT_TRUE(connect.message_receive(five));
  ASSERT_TRUE(settle("message_delete_req"));
  EXPECT_TRUE(ledger.has_pending("message")) << "unheard: the next read tells";
  const double before = star_stones();
  struct row {
    std::string box;
    bool settles;
  };
  // An answer that is no box settles nothing; the box that still lists the message ends
  // the note and pays nothing.
  for (const auto& r : {row{"", false}, row{"garbage", false}, row{"<html>500|Internal Server Error</html>", false},
                        row{"e|db error|", false}, row{fake_game_server::reply({"5", "1", "0", "300"}), true}}) {
    SCOPED_TRACE('"' + r.box + '"');
    server_->on("message_get_req", [body = r.box](const vesk::test::fake_request&) { return body; });
    server_->clear_requests();
    ASSERT_TRUE(connect.message_get());
    ASSERT_TRUE(settle("message_get_req"));
    EXPECT_EQ(ledger.has_pending("message"), !r.settles);
    EXPECT_EQ(star_stones(), before);
  }
  // Received again and the game closes before the answer: a new run, the message gone.
  server_->set_mode(fake_game_server::mode::hold);
  ASSERT_TRUE(connect.message_receive(five));
  ASSERT_TRUE(vesk::test::pump_until([&] { return server_->held() == 1; }));
  http_connect::getInstance().reset();
  connect.clear();
  ledger.clear();
  server_->set_mode(fake_game_server::mode::answer);
  // A box as long as the page shows may be cut short: a message missing from it is not
  // taken for deleted.
  strings full;
  for (int no = 100; no < 100 + static_cast<int>(message_data::MAX_COUNT); ++no)
    full.insert(full.end(), {std::to_string(no), "1", "0", "10"});
  for (const strings& box : {full, strings{"-1"}}) {
    server_->on_reply("message_get_req", box);
    server_->clear_requests();
    ASSERT_TRUE(connect.message_get());
    ASSERT_TRUE(settle("message_get_req"));
    EXPECT_EQ(ledger.has_pending("message"), box.size() > 1) << box.size();
  }
  EXPECT_EQ(star_stones(), before + 300) << "paid by the box without it, once";
  EXPECT_FALSE(ledger.has_pending("message"));
}

// A noted deletion is the account's whose box it was received from: the box of another account
// (one an account reset brought) neither pays it nor ends it, whether or not it lists a message
// of that number; the account's own box, without the message, pays it once.
TEST_F(messages, a_noted_deletion_waits_for_the_box_of_its_own_account) {
  go_online();
  auto& connect = connect_manager::getInstance();
  auto& ledger = vesk::logic::user::util::reserve_ledger::getInstance();
  auto& user = vesk::logic::user::user_data::getInstance();
  user.set_uid("S-9");
  server_->on("message_delete_req", [](const vesk::test::fake_request&) { return std::string(); });
  ASSERT_TRUE(connect.message_receive(message_data{5, 1, 0, 300}));
  ASSERT_TRUE(settle("message_delete_req"));
  ASSERT_TRUE(ledger.has_pending("message")) << "unheard: a box tells";
  const double before = star_stones();
  user.set_uid("S-100");
  for (const strings& box : {strings{"-1"}, strings{"5", "1", "0", "300"}}) {
    SCOPED_TRACE(box.size());
    server_->on_reply("message_get_req", box);
    server_->clear_requests();
    ASSERT_TRUE(connect.message_get());
    ASSERT_TRUE(settle("message_get_req"));
    EXPECT_TRUE(ledger.has_pending("message"));
    EXPECT_EQ(star_stones(), before);
  }
  user.set_uid("S-9");
  server_->on_reply("message_get_req", {"-1"});
  server_->clear_requests();
  ASSERT_TRUE(connect.message_get());
  ASSERT_TRUE(settle("message_get_req"));
  EXPECT_FALSE(ledger.has_pending("message"));
  EXPECT_EQ(star_stones(), before + 300);
}

// A deletion and a read of the box asked for an account whose records are then reset are
// that account's: answered after the reset, neither pays the message into the new records
// nor ends its note, and the account's own box, without the message, pays it once.
TEST_F(messages, answers_asked_before_an_account_reset_pay_nothing_into_the_new_records) {
  go_online();
  auto server_side = serve_box_of_five(*server_);
  auto& connect = connect_manager::getInstance();
  auto& ledger = vesk::logic::user::util::reserve_ledger::getInstance();
  auto& user = vesk::logic::user::user_data::getInstance();
  struct row {
    const char* name;
    const char* held;  // the request answered after the reset
  };
  for (const auto& r : {row{"the deletion", "message_delete_req"}, row{"the box", "message_get_req"}}) {
    SCOPED_TRACE(r.name);
    {
      std::lock_guard lock(server_side->mutex);
      server_side->holds_five = true;
      // The deletion that the box then settles is carried out unheard (an empty body).
      server_side->delete_answer = r.held == std::string("message_delete_req") ? fake_game_server::reply({"1"}) : "";
    }
    user.set_uid("S-9");
    server_->clear_requests();
    if (r.held == std::string("message_get_req")) {
      ASSERT_TRUE(connect.message_receive(message_data{5, 1, 0, 300}));
      ASSERT_TRUE(settle("message_delete_req"));
    }
    server_->hold(r.held);
    if (r.held == std::string("message_get_req"))
      ASSERT_TRUE(connect.message_get());
    else
      ASSERT_TRUE(connect.message_receive(message_data{5, 1, 0, 300}));
    ASSERT_TRUE(vesk::test::pump_until([&] { return server_->held(r.held) == 1; }));
    ASSERT_TRUE(user.reset());
    user.set_uid("S-100");
    const double before = star_stones();
    server_->release(r.held);
    ASSERT_TRUE(settle(r.held));
    EXPECT_EQ(star_stones(), before) << "nothing paid into the new records";
    EXPECT_TRUE(ledger.has_pending("message")) << "the note waits for the old account's box";
    EXPECT_FALSE(connect.is_receiving(5));

    // The old account's own box no longer lists the message: paid once.
    user.set_uid("S-9");
    server_->clear_requests();
    ASSERT_TRUE(connect.message_get());
    ASSERT_TRUE(settle("message_get_req"));
    EXPECT_EQ(star_stones(), before + 300);
    EXPECT_FALSE(ledger.has_pending("message"));
  }
}

// A box read that does not read whole (its last message cut short, as a cipher text cut at
// a block boundary deciphers) pays no noted message it does not show: the server may still
// hold it. The note is kept (one warning names the request); the honest box that lists the
// message ends the note, and the message pays once when it is received again.
TEST_F(messages, a_cut_box_pays_no_noted_message) {
  struct box {
    std::mutex mutex;
    std::string next;  // the body of the next read, once
  };
  auto server_side = std::make_shared<box>();
  go_online();
  const strings held{"3", "1", "0", "100", "4", "1", "0", "100", "5", "1", "0", "100"};
  server_->on("message_get_req", [server_side, held](const vesk::test::fake_request&) {
    std::lock_guard lock(server_side->mutex);
    if (!server_side->next.empty()) return std::exchange(server_side->next, std::string());
    return fake_game_server::reply(held);
  });
  // The delete of 5 reaches nothing: the server keeps it, and the game hears no answer.
  server_->on("message_delete_req", [](const vesk::test::fake_request&) { return std::string(); });
  auto& connect = connect_manager::getInstance();
  auto& ledger = vesk::logic::user::util::reserve_ledger::getInstance();
  const message_data five{5, 1, 0, 100};
  ASSERT_TRUE(connect.message_receive(five));
  ASSERT_TRUE(settle("message_delete_req"));
  ASSERT_TRUE(ledger.has_pending("message"));
  const double before = star_stones();
  const std::string whole = fake_game_server::reply(held);
  // "h|3|1|0|100|4|1|" plain, and the same cut of the ciphered box.
  for (const std::string& body : {whole.substr(0, 16), fake_game_server::ciphered_cut(whole, 16)}) {
    SCOPED_TRACE('"' + body + '"');
    {
      std::lock_guard lock(server_side->mutex);
      server_side->next = body;
    }
    vesk::test::log_lines log("cut_box");
    server_->clear_requests();
    ASSERT_TRUE(connect.message_get());
    ASSERT_TRUE(settle("message_get_req"));
    EXPECT_EQ(star_stones(), before) << "not paid from a cut box";
    EXPECT_TRUE(ledger.has_pending("message"));
    std::size_t about_box = 0;
    for (const auto& line : log.warnings())
      if (line.find("message_get_req") != std::string::npos) ++about_box;
    EXPECT_EQ(about_box, 1u);
  }
  server_->clear_requests();
  ASSERT_TRUE(connect.message_get());
  ASSERT_TRUE(settle("message_get_req"));
  EXPECT_FALSE(ledger.has_pending("message")) << "still listed: the note ends";
  EXPECT_EQ(star_stones(), before);
  server_->on_reply("message_delete_req", {"1"});
  server_->clear_requests();
  ASSERT_TRUE(connect.message_receive(five));
  ASSERT_TRUE(settle("message_get_req"));
  EXPECT_EQ(star_stones(), before + 100) << "paid once";
}

// A message received here and deleted on the server, then received again from a page that
// still shows it (or from another device's box): the server refuses the second delete (it
// holds no such message). That ends the note the second receive made, so the next read,
// an empty box as the servers write it, pays nothing more.
TEST_F(messages, a_refused_delete_then_a_read_pays_once) {
  struct box {
    std::mutex mutex;
    bool holds_five = true;
  };
  auto server_side = std::make_shared<box>();
  go_online();
  server_->on("message_get_req", [server_side](const vesk::test::fake_request&) {
    std::lock_guard lock(server_side->mutex);
    return server_side->holds_five ? fake_game_server::reply({"5", "1", "0", "100"}) : std::string("h");
  });
  server_->on("message_delete_req", [server_side](const vesk::test::fake_request&) {
    std::lock_guard lock(server_side->mutex);
    if (!server_side->holds_five) return fake_game_server::reply({"0"});
    server_side->holds_five = false;
    return fake_game_server::reply({"1"});
  });
  auto& connect = connect_manager::getInstance();
  const message_data five{5, 1, 0, 100};
  const double before = star_stones();
  ASSERT_TRUE(connect.message_receive(five));
  ASSERT_TRUE(settle("message_get_req"));
  ASSERT_EQ(star_stones(), before + 100);
  server_->clear_requests();
  ASSERT_TRUE(connect.message_receive(five));
  ASSERT_TRUE(settle("message_delete_req"));
  EXPECT_FALSE(vesk::logic::user::util::reserve_ledger::getInstance().has_pending("message"));
  server_->clear_requests();
  ASSERT_TRUE(connect.message_get());
  ASSERT_TRUE(settle("message_get_req"));
  EXPECT_EQ(star_stones(), before + 100) << "paid once";
}

}  // namespace
