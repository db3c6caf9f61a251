// The ranking boards' protocol: record uploads with their parties, the one-page-at-a-time
// flag shared by the five boards, and the reading of pages and names into a board.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conf.h"
#include "contents/ranking/api/ranking_hub.h"
#include "contents/ranking/logic/ranking_connect_manager.h"
#include "contents/ranking/logic/ranking_list.h"
#include "logic/network/Session.h"
#include "logic/network/server_info_manager.h"
#include "logic/services/ranking_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "support/fake_services.h"
#include "support/harness.h"
#include "support/server/fake_game_server.h"
#include "support/server/net_test_env.h"

namespace {

using strings = std::vector<std::string>;
using vesk::contents::ranking::logic::ranking_connect_manager;
using vesk::contents::ranking::logic::ranking_list;
using vesk::logic::network::Session;
using vesk::logic::user::user_data;
using vesk::test::fake_game_server;
using vesk::test::pump_until;

// Fixture that puts the game online against the loopback server and replaces the party provider
// with a fake. The service registry and the connect manager are process-wide, so both are reset
// before and after each test; a page flag left set would otherwise make the next test's first page
// request fail.
class ranking_protocol : public vesk::test::net_test {
 protected:
  void SetUp() override {
    net_test::SetUp();
    vesk::logic::services::registry::reset();
    ranking_connect_manager::getInstance().reset();
    vesk::test::install_providers_of({"ranking"});
    // The fake reads party_ when it is called, so a test can change the party midway, and it notes
    // each dungeon asked for in asked_.
    vesk::test::fake<vesk::test::fake_pet_party>().on_get_party_data_vec = [this](int32_t in_dungeon) {
      asked_.push_back(in_dungeon);
      return party_;
    };
    user_data::getInstance().set_uid("u42");
    user_data::getInstance().set_platform_user_id("local-1");
    // The server has to exist before the configuration below, which needs its address.
    server_ = std::make_unique<fake_game_server>();
    vesk::conf::select_mode(vesk::conf::MODE_RELEASE);
    vesk::conf::set_server_base("http://" + server_->address());
    vesk::logic::network::server_info_manager::getInstance().push_ip(server_->address());
    ASSERT_TRUE(Session::getInstance().network_check_start());
    // The check only starts above; the connection is up once its reply has been pumped through.
    ASSERT_TRUE(pump_until([] { return Session::getInstance().is_network_available(); }));
    Session::getInstance().set_did_login(true);
    // Unknown packets get HTTP 404, which turns the game offline: every packet answers.
    for (const char* name : {"ranking_story_set2_req", "ranking_infinity_tower_set_req", "ranking_users_name_get_req",
                             "ranking_deck_visible_set_req"})
      server_->on_reply(name, {"1"});
  }
  void TearDown() override {
    vesk::logic::services::registry::reset();
    ranking_connect_manager::getInstance().reset();
    server_.reset();
    net_test::TearDown();
  }
  // True once at least in_count requests of that name have reached the server. That says nothing
  // about the reply, which the game may not have read yet.
  bool wait_count(const std::string& in_name, std::size_t in_count) {
    return pump_until([&] { return server_->count(in_name) >= in_count; });
  }
  std::unique_ptr<fake_game_server> server_;
  // Four slots with a gap in the second: the uploads must keep the gap as -1 and fill the slots
  // after the fourth with -1.
  std::vector<int32_t> party_{11, -1, 13, 14};
  std::vector<int32_t> asked_;
};

// Covers when an upload is refused (value 0, no platform id, empty party) and what an accepted one
// carries.
TEST_F(ranking_protocol, record_uploads_carry_the_boards_party) {
  auto& ranking = vesk::logic::services::ranking();
  EXPECT_FALSE(ranking.ranking_story_set(0));
  user_data::getInstance().set_platform_user_id("");
  EXPECT_FALSE(ranking.ranking_story_set(5)) << "no platform sign-in, no upload";
  user_data::getInstance().set_platform_user_id("local-1");
  ASSERT_TRUE(ranking.ranking_infinity_tower_set(31));
  ASSERT_TRUE(ranking.ranking_story_set(120));
  // Waiting for the story upload alone is enough as long as the tower's, sent before it, also
  // arrives before it; front() on the tower's requests needs at least one.
  ASSERT_TRUE(wait_count("ranking_story_set2_req", 1));
  const auto tower = server_->requests_named("ranking_infinity_tower_set_req").front();
  EXPECT_EQ(tower.field("stage_lv"), "31");
  EXPECT_EQ(tower.field("pet4"), "14");
  EXPECT_EQ(tower.field("pet5"), "-1");
  EXPECT_EQ(tower.fields.count("pet6"), 0u) << "the tower keeps five";
  const auto story = server_->requests_named("ranking_story_set2_req").front();
  EXPECT_EQ(story.field("uid"), "u42");
  EXPECT_EQ(story.field("pet2"), "-1");
  EXPECT_EQ(story.field("pet6"), "-1");
  // The tower asked for the party of 24 and the story for that of 20. There are just two entries,
  // so the two refused uploads returned before asking for a party.
  EXPECT_EQ(asked_, (std::vector<int32_t>{24, 20}));
  party_.clear();
  EXPECT_FALSE(ranking.ranking_rebirth_stone_set(5000)) << "no party, no upload";
}

// Follows the shared flag through its cycle: set by a request, kept by an empty page, cleared by a
// reset or by a page with rows.
TEST_F(ranking_protocol, one_page_of_any_board_at_a_time) {
  auto& connect = ranking_connect_manager::getInstance();
  // Counts announced pages, not rows: the empty story page makes it 1 and the infinity page 2.
  int pages = 0;
  auto listener = vesk::platform::listen(vesk::contents::ranking::api::hub().events(),
                                         vesk::contents::ranking::api::ranking_hub::EVENT_RANKING_ADD,
                                         [&](const auto&) { ++pages; });
  server_->on_reply("ranking_story_get3_req", {});
  ASSERT_TRUE(connect.page_get(ranking_connect_manager::KIND_STORY, 1));
  EXPECT_FALSE(connect.page_get(ranking_connect_manager::KIND_INFINITY, 1)) << "another board waits";
  EXPECT_FALSE(connect.page_get(ranking_connect_manager::KIND_INFINITY, 0));
  ASSERT_TRUE(wait_count("ranking_story_get3_req", 1));
  // The request has arrived, but its reply still has to travel back and be read before the flag
  // and the count mean anything.
  vesk::test::pump_for(100);
  EXPECT_TRUE(connect.did_send_ranking_packet()) << "a header-only page ends the paging";
  EXPECT_EQ(pages, 1) << "and is announced, so that an empty board can say so";
  // The empty page left the flag set, and while it is set page_get refuses every board, so the
  // infinity request below needs this reset.
  connect.ranking_packet_reset();
  // One row of 12 strings: uid, value, six pets, then rank, code, deck and sec.
  server_->on_reply("ranking_infinity_get3_req", {"u9", "10", "1", "2", "3", "4", "5", "6", "1", "0", "1", "0"});
  ASSERT_TRUE(connect.page_get(ranking_connect_manager::KIND_INFINITY, 21));
  ASSERT_TRUE(pump_until([&] { return pages == 2; }));
  EXPECT_EQ(server_->requests_named("ranking_infinity_get3_req").front().field("count"), "20");
  // A page with rows clears the flag, so the next page may be asked for without a reset.
  EXPECT_FALSE(connect.did_send_ranking_packet());
  ASSERT_TRUE(connect.users_name_get({"a", "b", "c"}));
  ASSERT_TRUE(wait_count("ranking_users_name_get_req", 1));
  EXPECT_EQ(server_->requests_named("ranking_users_name_get_req").front().field("ids"), "a|b|c");
  ASSERT_TRUE(connect.deck_visible_set(false));
  ASSERT_TRUE(wait_count("ranking_deck_visible_set_req", 1));
  EXPECT_EQ(server_->requests_named("ranking_deck_visible_set_req").front().field("is_deck_visible"), "0");
}

TEST(ranking_list_rows, pages_merge_by_user_sorted_by_rank_and_skip_bad_rows) {
  // The 5 is the party size and sets the row length: 2 + 5 + 4 = 11 strings. The page below is a
  // header, four full rows and two leftover strings, 1 + 44 + 2 = 47.
  ranking_list board(5);
  // uid, value, 5 pets, rank, code, deck, sec.
  const strings page{"h", "u1", "300", "1",   "2", "3",  "4",  "5",  "3",   "0", "1", "59", "",   "200", "1", "2",
                     "3", "4",  "5",   "4",   "0", "1",  "0",  "u2", "100", "1", "2", "3",  "4",  "5",   "5", "-1",
                     "1", "0",  "u1",  "310", "7", "-1", "-1", "-1", "-1",  "2", "0", "0",  "61", "u3",  "50"};
  // u1 comes twice, first with rank 3 and value 300, then with rank 2 and value 310; the later row
  // replaces the earlier. Skipped rows do not make the call fail.
  ASSERT_TRUE(board.set_info_from_server(page));
  ASSERT_EQ(board.size(), 1u) << "empty uid, negative code and a cut row are skipped";
  const auto& u1 = *board.item_vec().front();
  EXPECT_EQ(u1.value, 310);
  EXPECT_EQ(u1.rank, 2);
  EXPECT_FALSE(u1.is_deck_visible);
  EXPECT_EQ(u1.sec, 61);
  EXPECT_EQ(u1.pet(1), 7);
  EXPECT_EQ(u1.pet(2), -1);
  // Pets count from 1, and a slot past the party size reads as -1.
  EXPECT_EQ(u1.pet(6), -1);
  // A second page adds to the board instead of replacing it: u1 stays, and u4 goes in front of it.
  ASSERT_TRUE(board.set_info_from_server({"h", "u4", "900", "1", "2", "3", "4", "5", "1", "0", "1", "0"}));
  EXPECT_EQ(board.item_vec().front()->uid, "u4") << "rank 1 sorts first";
  EXPECT_EQ(board.last_rank(), 2);
  // Names come as uid and name pairs after the header. A uid that is not on the board is passed
  // over, and u4, absent from the reply, keeps its empty name.
  ASSERT_TRUE(board.set_name_from_server({"h", "u1", "Ann", "zz", "Nobody"}));
  EXPECT_EQ(board.item_vec().back()->name, "Ann");
  EXPECT_EQ(board.item_vec().front()->name, "");
}

}  // namespace
