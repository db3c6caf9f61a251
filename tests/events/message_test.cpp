// The message box: the reply is read as whole groups of valid rewards only, and a message
// pays only after the server confirmed its deletion, once however often it is tapped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/event/logic/connect_manager.h"
#include "contents/event/logic/message_data.h"
#include "contents/event/ui/event_home/event_home.h"
#include "contents/event/ui/event_home/message/event_home_message.h"
#include "contents/event/ui/event_home/rows/row_list.h"
#include "events/events_fixture.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/http_connect.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_manager.h"

namespace {

using strings = std::vector<std::string>;
using vesk::common_lib::popup::popup_enums;
using vesk::contents::event::logic::connect_manager;
using vesk::contents::event::logic::message_data;
using vesk::contents::event::ui::event_home::event_home;
using vesk::contents::event::ui::event_home::message::event_home_message;

// Follows a message from the raw reply to the player's balance. The first test feeds read_answer
// directly with string lists; the others open the event window on tab 3 against the scripted
// server, take its current part as the message page and hand a message to connect_manager, which
// sends the deletion. Replies must be scripted before the step that triggers the request, and
// settle then waits for that request by name. The star stone balance, read before and after, shows
// whether a message was paid.
class messages : public vesk::events_test::events_fixture {};

TEST_F(messages, only_whole_groups_of_valid_rewards_are_read) {
  struct row {
    strings reply;
    std::vector<message_data> expect;
  };
  // The fields after the header are taken in fours: number, type, index within the type, value. So
  // "5", "1", "0", "300" gives message 5 with a value of 300.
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
  // A group that fails is dropped whole, and the result holds just the good ones. The size of the
  // reply is printed to help find the row that failed.
  for (const auto& r : rows) EXPECT_EQ(message_data::read_answer(r.reply), r.expect) << r.reply.size();
  strings many{"h"};
  for (int i = 0; i < 120; ++i) many.insert(many.end(), {std::to_string(i), "1", "0", "10"});
  // The reply holds 120 valid groups, 481 strings with the header, so the equality shows that
  // reading stops at the limit instead of returning them all.
  EXPECT_EQ(message_data::read_answer(many).size(), message_data::MAX_COUNT);
}

TEST_F(messages, a_message_pays_once_after_its_deletion_is_confirmed) {
  go_online();
  // Scripted before the window opens, because opening it on this tab is what asks for the
  // messages.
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
  // The first call has only started the request, so message 5 is still pending and the second call
  // is turned away. The count of 1 further down confirms that it sent nothing.
  EXPECT_FALSE(connect.message_receive(page->messages()[0])) << "a second tap while it is under way";
  ASSERT_TRUE(settle("message_delete_req"));
  EXPECT_EQ(server_->count("message_delete_req"), 1u);
  EXPECT_EQ(server_->requests_named("message_delete_req")[0].field("no"), "5");
  EXPECT_EQ(star_stones(), before);

  // Confirmed: paid once, and the box is read again.
  server_->on_reply("message_delete_req", {"1"});
  // The second reading leaves out message 5, as a server would after deleting it, so the page
  // should shrink from two messages to one.
  server_->on_reply("message_get_req", {"6", "1", "0", "40"});
  server_->clear_requests();
  ASSERT_TRUE(connect.message_receive(page->messages()[0]));
  // Waits for the new reading rather than the deletion, since it comes last; by then the payment
  // has been made.
  ASSERT_TRUE(settle("message_get_req"));
  // Only the 300 of message 5 is added; the 40 of message 6 stays unpaid in the box.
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
  server_->on_reply("message_get_req", {});
  window = open_kind<event_home>(popup_enums::POPUP_EVENT, 3);
  ASSERT_TRUE(settle("message_get_req"));
  // The page is fetched again from the new window; the earlier pointer still refers to the page
  // opened offline.
  page = std::dynamic_pointer_cast<event_home_message>(window->current_part());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->txt_empty()->text(), lang.get_text_using_str("MESSAGE_EMPTY"));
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
  // Waiting until the server holds the request makes sure it was really sent, so the reset cuts
  // off a request in flight and not one still queued.
  ASSERT_TRUE(vesk::test::pump_until([&] { return server_->held() == 1; }));
  EXPECT_TRUE(connect.is_receiving(5));
  // The queue is dropped (the game went offline) before the server answers.
  vesk::logic::network::http_connect::getInstance().reset();
  vesk::test::pump_for(100);
  EXPECT_FALSE(connect.is_receiving(5)) << "the receive button works again";
  // Taken before the server goes back to answering, so a late payment would show as a difference.
  const double before = star_stones();
  server_->set_mode(vesk::test::fake_game_server::mode::answer);
  vesk::test::pump_for(200);
  EXPECT_EQ(star_stones(), before) << "the dropped answer pays nothing";
}

}  // namespace
