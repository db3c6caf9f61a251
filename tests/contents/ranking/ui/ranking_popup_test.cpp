// The ranking popup (59) with its five boards and the hall of fame, against the loopback
// game server: pages of 20 as the player scrolls, names, the own record and its
// reconciliation, and the rows' texts.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/ranking/logic/ranking_connect_manager.h"
#include "contents/ranking/logic/ranking_list.h"
#include "contents/ranking/ui/board/list/item.h"
#include "contents/ranking/ui/board/list/list.h"
#include "contents/ranking/ui/board/ranking_board.h"
#include "contents/ranking/ui/hall_of_fame/list/item.h"
#include "contents/ranking/ui/hall_of_fame/ranking_hall_of_fame.h"
#include "contents/ranking/ui/obj/contents_rank.h"
#include "contents/ranking/ui/obj/party_item.h"
#include "contents/ranking/ui/obj/party_list.h"
#include "contents/ranking/ui/ranking.h"
#include "contents/ranking/ui/reward/list/contents/contents_stage_milestone.h"
#include "contents/ranking/ui/reward/list/item.h"
#include "contents/ranking/ui/reward/ranking_reward.h"
#include "contents/ranking/ui/tab/tab_list.h"
#include "logic/network/Session.h"
#include "logic/network/server_info_manager.h"
#include "logic/user/user_data.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"
#include "support/pump.h"
#include "support/server/fake_game_server.h"
#include "ui/common/list_obj.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/notice/notice_abstract.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using contents::ranking::logic::ranking_connect_manager;
using contents::ranking::ui::ranking;
using contents::ranking::ui::board::ranking_board;
using contents::ranking::ui::obj::contents_rank;
using ranking_tabs = contents::ranking::ui::tab::tab_list;
using test::fake_game_server;
using test::fake_request;
using test::pump_until;
using ui::popup::gpu::popup_manager;
using strings = std::vector<std::string>;

// Every text of a display tree, in drawing order.
void collect_texts(const platform::display_object& in_obj, std::string* io_out) {
  if (const auto* t = dynamic_cast<const platform::text_field*>(&in_obj)) *io_out += t->text() + "|";
  if (const auto* c = dynamic_cast<const platform::display_object_container*>(&in_obj))
    for (const auto& child : c->children()) collect_texts(*child, io_out);
}

// One board on the loopback server: players "<prefix><rank>" from rank 1 to in_total,
// served from the start rank asked for, 20 at most.
void serve_board(fake_game_server& in_server, const std::string& in_packet, const std::string& in_prefix, int in_total,
                 int in_party) {
  in_server.on(in_packet, [in_prefix, in_total, in_party](const fake_request& in_r) {
    const int start = std::stoi(in_r.field("start_rank"));
    const int count = std::stoi(in_r.field("count"));
    strings rows;
    for (int rank = start; rank <= in_total && rank < start + count; ++rank) {
      rows.push_back(in_prefix + std::to_string(rank));
      rows.push_back(std::to_string(2000 - rank));
      for (int i = 0; i < in_party; ++i) rows.push_back(std::to_string(rank % 3 == 0 && i > 1 ? -1 : i + 1));
      rows.push_back(std::to_string(rank));
      rows.push_back("0");
      rows.push_back(rank % 2 == 0 ? "0" : "1");
      rows.push_back(std::to_string(rank * 61));
    }
    return fake_game_server::reply(rows);
  });
}

class ranking_popup : public popups_fixture {
 protected:
  void SetUp() override {
    popups_fixture::SetUp();
    auto& user = logic::user::user_data::getInstance();
    user.set_uid("u42");
    user.set_platform_user_id("local-1");
    user.set_platform_user_name("베스크팬");
    ranking_connect_manager::getInstance().reset();
    server_ = std::make_unique<fake_game_server>();
    serve_board(*server_, "ranking_story_get3_req", "s", 45, 6);
    serve_board(*server_, "ranking_infinity_get3_req", "i", 3, 6);
    serve_board(*server_, "ranking_infinity_tower_get_req", "t", 2, 5);
    serve_board(*server_, "ranking_rebirth_stone_get_req", "r", 1, 6);
    serve_board(*server_, "ranking_time_attack_get_req", "a", 0, 6);
    // The story record holds 100 until a record set has come in (the server took it).
    server_->on("ranking_story_record_get3_req", [this](const fake_request&) {
      const bool taken = story_taken_ && server_->count("ranking_story_set2_req") > 0;
      return fake_game_server::reply(
          {"u42", taken ? "120" : "100", "1", "2", "3", "4", "5", "6", "57", "0", "1", "3661"});
    });
    for (const char* name : {"ranking_infinity_record_get3_req", "ranking_infinity_tower_record_get_req",
                             "ranking_rebirth_stone_record_get_req", "ranking_time_attack_record_get_req"})
      server_->on_reply(name, {"u42", "0", "-1", "-1", "-1", "-1", "-1", "-1", "0", "0", "0", "0"});
    server_->on("ranking_users_name_get_req", [](const fake_request& in_r) {
      strings pairs;
      std::stringstream ids(in_r.field("ids"));
      for (std::string id; std::getline(ids, id, '|');) {
        pairs.push_back(id);
        pairs.push_back(id == "s3" ? "<font color='#FF0000'>Kim</font>" : "name-" + id);
      }
      return fake_game_server::reply(pairs);
    });
    for (const char* name :
         {"ranking_story_set2_req", "ranking_infinity_set2_req", "ranking_infinity_tower_set_req",
          "ranking_rebirth_stone_set_req", "ranking_time_attack_set_req", "ranking_deck_visible_set_req"})
      server_->on_reply(name, {"1"});
    conf::select_mode(conf::MODE_RELEASE);
    conf::set_server_base("http://" + server_->address());
    logic::network::server_info_manager::getInstance().push_ip(server_->address());
    ASSERT_TRUE(logic::network::Session::getInstance().network_check_start());
    ASSERT_TRUE(pump_until([] { return logic::network::Session::getInstance().is_network_available(); }));
    logic::network::Session::getInstance().set_did_login(true);
  }
  void TearDown() override {
    popup_manager::getInstance().hide_all();
    run(0);
    server_.reset();
    ranking_connect_manager::getInstance().reset();
    popups_fixture::TearDown();
  }
  static void set_best(int in_dungeon, int in_best) {
    auto item = contents::dungeon::logic::dungeon_info_manager::getInstance().get_item(in_dungeon);
    ASSERT_NE(item, nullptr) << in_dungeon;
    item->reset_stage(0, in_best, in_best);
  }
  std::shared_ptr<ranking> open() { return open_kind<ranking>(popup_enums::POPUP_RANKING); }
  static std::shared_ptr<ranking_board> board(const std::shared_ptr<ranking>& in_w, int in_tab) {
    return std::dynamic_pointer_cast<ranking_board>(in_w->part(in_tab));
  }
  static std::shared_ptr<contents::ranking::ui::board::list::item> row(const std::shared_ptr<ranking_board>& in_b,
                                                                       int in_index) {
    return std::dynamic_pointer_cast<contents::ranking::ui::board::list::item>(in_b->rows()->get_item(in_index));
  }
  // Waits for a board to hold in_count rows, and for every reply in flight.
  bool held(const std::shared_ptr<ranking_board>& in_b, std::size_t in_count) {
    const bool ok = pump_until([&] { return in_b->ranking_list()->size() >= in_count; });
    test::pump_for(150);
    run(0);
    return ok;
  }
  std::size_t pages(const std::string& in_packet) const { return server_->count(in_packet); }
  std::unique_ptr<fake_game_server> server_;
  bool story_taken_ = true;
};

// The text table is what the fixture loads.
class ranking_rows : public popups_fixture {};

TEST_F(ranking_rows, times_and_values_follow_the_row_templates) {
  struct row {
    double sec;
    const char* text;
  };
  // Hand-computed: the blanks of the template stay for the parts not shown.
  for (const auto& r : {row{59, "   59초"}, row{60, "  1분 0초"}, row{3661, " 1시간 1분 1초"},
                        row{90061, "1일 1시간 1분 1초"}, row{86400, "1일 0시간 0분 0초"}, row{0.5, ""}})
    EXPECT_EQ(contents_rank::time_text(r.sec), r.text) << r.sec;
  EXPECT_EQ(contents_rank::value_text("{0}층", 999), "999층");
  EXPECT_EQ(contents_rank::value_text("{0}", 1234567.8), "1,234,567");
  EXPECT_EQ(contents_rank::escape_name("<b>A&B</b>\n"), "&lt;b&gt;A&amp;B&lt;/b&gt;");
}

// The story board: one page of 20 on its first show, the next page once the top of the
// laid-out rows reaches the 11th row, a header-only page ending the paging; the own
// record shown and reconciled (the client's 120 above the server's 100).
TEST_F(ranking_popup, the_story_board_pages_as_the_player_scrolls_and_uploads_a_better_own_value) {
  set_best(20, 120);
  auto w = open();
  ASSERT_TRUE(w);
  auto story = board(w, ranking_tabs::TAB_DUNGEON_STORY);
  ASSERT_TRUE(story);
  EXPECT_EQ(w->current_part(), story) << "the infinity dungeon has no current stage";
  ASSERT_TRUE(held(story, 20));
  ASSERT_EQ(pages("ranking_story_get3_req"), 1u);
  EXPECT_EQ(server_->requests_named("ranking_story_get3_req")[0].field("start_rank"), "1");
  EXPECT_EQ(server_->requests_named("ranking_story_get3_req")[0].field("count"), "20");
  EXPECT_EQ(story->ranking_list()->size(), 20u);

  // Reconciled: the client's better value goes up; once the own record asked again holds
  // it, a toast says so (no box over the board's tabs).
  ASSERT_TRUE(pump_until([&] { return server_->count("ranking_story_set2_req") == 1; }));
  EXPECT_EQ(server_->requests_named("ranking_story_set2_req")[0].field("stage_lv"), "120");
  ASSERT_TRUE(pump_until([&] { return server_->count("ranking_story_record_get3_req") == 2; }));
  run(100);
  auto toast = std::dynamic_pointer_cast<ui::popups::notice::notice_abstract>(registered(popup_enums::POPUP_NOTICE));
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->msg(), "랭킹 기록이 갱신되었습니다.");
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON));
  run(700);
  EXPECT_EQ(server_->count("ranking_story_set2_req"), 1u) << "one set per opening";
  // The own row shows the record the server now holds.
  auto mine = story->my_record();
  EXPECT_EQ(mine->txt_rank()->text(), "57");
  EXPECT_EQ(mine->txt_value()->text(), "스테이지 120");
  EXPECT_EQ(mine->txt_time()->text(), " 1시간 1분 1초");
  EXPECT_EQ(mine->txt_name()->text(), "베스크팬(나)");
  EXPECT_TRUE(mine->btn_deck()->visible());
  EXPECT_FALSE(mine->btn_detail()->visible());
  EXPECT_EQ(mine->btn_deck()->text(), "덱 숨기기");

  // Rows: crowns for the first three, names escaped, the detail button never usable.
  auto first = row(story, 0);
  ASSERT_TRUE(first && first->contents());
  EXPECT_TRUE(first->contents()->img_crown() && first->contents()->img_crown()->visible());
  EXPECT_EQ(first->contents()->txt_rank()->text(), "1");
  EXPECT_EQ(first->contents()->txt_value()->text(), "스테이지 1,999");
  EXPECT_EQ(first->contents()->txt_name()->text(), "name-s1");
  EXPECT_EQ(first->contents()->txt_time()->text(), "  1분 1초");
  EXPECT_EQ(first->contents()->btn_detail()->text(), "자세히 보기");
  EXPECT_FALSE(first->contents()->btn_detail()->enabled());
  EXPECT_EQ(row(story, 1)->contents()->btn_detail()->text(), "상세 정보를 볼 수 없습니다.") << "rank 2 hides";
  EXPECT_EQ(row(story, 2)->contents()->txt_name()->text(), "&lt;font color='#FF0000'&gt;Kim&lt;/font&gt;")
      << "another player's name shows as typed, never as markup";
  EXPECT_FALSE(row(story, 3)->contents()->img_crown() && row(story, 3)->contents()->img_crown()->visible());
  EXPECT_TRUE(capture("ranking_story_board.png"));

  // Scrolling: nothing until the top of the laid-out rows is the 11th row (index 10).
  auto list = story->rows();
  while (list->current_top_item_index() < 9) (void)list->move(0, -62);
  run(0);
  EXPECT_EQ(list->current_top_item_index(), 9);
  EXPECT_EQ(pages("ranking_story_get3_req"), 1u);
  (void)list->move(0, -62);
  EXPECT_EQ(list->current_top_item_index(), 10);
  const double offset = list->offset();
  ASSERT_TRUE(held(story, 40));
  ASSERT_EQ(pages("ranking_story_get3_req"), 2u);
  EXPECT_EQ(server_->requests_named("ranking_story_get3_req")[1].field("start_rank"), "21");
  EXPECT_DOUBLE_EQ(list->offset(), offset) << "the view stays where the player left it";
  EXPECT_EQ(list->item_count(), 40u);

  // The last rows (41 to 45), then a page holding only its header ends the list.
  while (list->current_top_item_index() < 30) (void)list->move(0, -62);
  ASSERT_TRUE(held(story, 45));
  EXPECT_EQ(server_->requests_named("ranking_story_get3_req")[2].field("start_rank"), "41");
  for (int i = 0; i < 20; ++i) (void)list->move(0, -62);
  test::pump_for(150);
  run(0);
  ASSERT_EQ(pages("ranking_story_get3_req"), 4u);
  EXPECT_EQ(server_->requests_named("ranking_story_get3_req")[3].field("start_rank"), "46");
  for (int i = 0; i < 10; ++i) (void)list->move(0, 62);
  for (int i = 0; i < 10; ++i) (void)list->move(0, -62);
  test::pump_for(150);
  EXPECT_EQ(pages("ranking_story_get3_req"), 4u) << "a header-only page asks no more";
  EXPECT_EQ(story->ranking_list()->size(), 45u);
}

// Every tab: each board asks once on its first show and keeps its rows; the tower has
// five party slots, the rebirth stones a bare number; the hall of fame lists its two
// fixed entries.
TEST_F(ranking_popup, every_board_and_the_hall_of_fame_fill_on_their_first_show) {
  auto w = open();
  ASSERT_TRUE(w);
  ASSERT_TRUE(held(board(w, 0), 20));
  struct tab_row {
    int tab;
    const char* page;
    std::size_t rows;
    const char* own_value;
  };
  // With no record on the server the own row shows what the player has (the tower's
  // first floor), unranked.
  for (const auto& t :
       {tab_row{1, "ranking_infinity_get3_req", 3, "-"}, tab_row{2, "ranking_infinity_tower_get_req", 2, "1층"},
        tab_row{3, "ranking_rebirth_stone_get_req", 1, "-"}, tab_row{4, "ranking_time_attack_get_req", 0, "-"}}) {
    SCOPED_TRACE(t.tab);
    ASSERT_TRUE(w->tabs()->reset(t.tab));
    auto b = board(w, t.tab);
    EXPECT_EQ(w->current_part(), b);
    ASSERT_TRUE(pump_until([&] { return pages(t.page) == 1; }));
    ASSERT_TRUE(held(b, t.rows));
    EXPECT_EQ(b->ranking_list()->size(), t.rows);
    EXPECT_EQ(b->my_record()->txt_rank()->text(), "-") << "no record on the server";
    EXPECT_EQ(b->my_record()->txt_value()->text(), t.own_value);
  }
  auto tower = board(w, 2);
  EXPECT_EQ(tower->my_record()->party()->items().size(), 5u);
  EXPECT_EQ(row(tower, 0)->contents()->party()->items().size(), 5u);
  EXPECT_EQ(row(tower, 0)->contents()->txt_value()->text(), "1,999층");
  EXPECT_EQ(row(board(w, 3), 0)->contents()->txt_value()->text(), "1,999");
  EXPECT_EQ(board(w, 0)->my_record()->party()->items().size(), 6u);
  EXPECT_EQ(server_->count("ranking_infinity_set2_req"), 0u) << "an own value of 0 never uploads";

  // Back to a board already shown: nothing asked again, its rows kept.
  ASSERT_TRUE(w->tabs()->reset(1));
  test::pump_for(100);
  EXPECT_EQ(pages("ranking_infinity_get3_req"), 1u);
  EXPECT_EQ(board(w, 1)->rows()->item_count(), 3u);

  // The tower's best floor (1 at first) went up; the server's record asked again still
  // holds nothing, so the player is told nothing and no box stands over the tabs.
  EXPECT_EQ(server_->count("ranking_infinity_tower_set_req"), 1u);
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON));
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_NOTICE));
  ASSERT_TRUE(w->tabs()->reset(ranking_tabs::TAB_HALL_OF_FAME));
  run(700);
  auto fame = std::dynamic_pointer_cast<contents::ranking::ui::hall_of_fame::ranking_hall_of_fame>(
      w->part(ranking_tabs::TAB_HALL_OF_FAME));
  ASSERT_TRUE(fame && fame->rows());
  ASSERT_EQ(fame->rows()->item_count(), 2u);
  auto entry = std::dynamic_pointer_cast<contents::ranking::ui::hall_of_fame::list::item>(fame->rows()->get_item(1));
  ASSERT_TRUE(entry && entry->txt_title());
  EXPECT_EQ(entry->txt_title()->text(), "무한의 기사");
  EXPECT_EQ(entry->txt_desc()->text(), "무한모드 10,000 첫 돌파자");
  EXPECT_EQ(entry->txt_user_name()->text(), "'끝없는여정'");
  EXPECT_FALSE(entry->btn_detail()) << "the entries open nothing: without their art no button is drawn";
  EXPECT_EQ(fame->rows()->visible_item_sprite_count(), 2) << "both fit: nothing scrolls";
  EXPECT_TRUE(capture("ranking_hall_of_fame.png"));

  // A tap beside the window leaves it open; the close button closes it.
  tap_at(5, 5);
  run(700);
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_RANKING));
  tap(*w->btn_close());
  run(700);
  EXPECT_TRUE(gone(w));
}

// A page asked for by a board the player has left must not fill the board now shown.
TEST_F(ranking_popup, a_reply_meant_for_the_board_left_behind_does_not_fill_the_one_shown) {
  server_->set_mode(fake_game_server::mode::hold);
  auto w = open();
  ASSERT_TRUE(w);
  ASSERT_TRUE(pump_until([&] { return server_->held() >= 1; }));
  ASSERT_TRUE(w->tabs()->reset(ranking_tabs::TAB_DUNGEON_INFINITY));
  server_->set_mode(fake_game_server::mode::answer);
  auto infinity = board(w, ranking_tabs::TAB_DUNGEON_INFINITY);
  ASSERT_TRUE(held(infinity, 3));
  test::pump_for(200);
  ASSERT_EQ(infinity->ranking_list()->size(), 3u) << "only its own players";
  for (const auto& r : infinity->ranking_list()->item_vec()) EXPECT_EQ(r->uid[0], 'i') << r->uid;
  EXPECT_EQ(infinity->my_record()->txt_value()->text(), "-") << "the story record went to the story board";
}

// A board whose first page holds no record says so; a board with records shows none of it.
TEST_F(ranking_popup, an_empty_board_says_it_has_no_records_yet) {
  auto w = open();
  ASSERT_TRUE(w);
  auto story = board(w, ranking_tabs::TAB_DUNGEON_STORY);
  ASSERT_TRUE(held(story, 1));
  EXPECT_EQ(story->txt_empty()->text(), "");
  ASSERT_TRUE(w->tabs()->reset(ranking_tabs::TAB_DUNGEON_TIME_ATTACK));
  auto empty = board(w, ranking_tabs::TAB_DUNGEON_TIME_ATTACK);
  ASSERT_TRUE(empty);
  ASSERT_TRUE(pump_until([&] { return !empty->txt_empty()->text().empty(); }));
  EXPECT_EQ(empty->txt_empty()->text(), "아직 등록된 기록이 없습니다.");
  EXPECT_EQ(empty->ranking_list()->size(), 0u);
  EXPECT_TRUE(capture("ranking_board_empty.png"));
}

// The own-record row's deck button switches the party's visibility on the server.
TEST_F(ranking_popup, the_deck_button_hides_and_shows_the_own_party) {
  auto w = open();
  ASSERT_TRUE(w);
  auto story = board(w, 0);
  ASSERT_TRUE(held(story, 20));
  auto mine = story->my_record();
  ASSERT_TRUE(mine->is_deck_visible());
  tap(*mine->btn_deck()->btn());
  ASSERT_TRUE(pump_until([&] { return server_->count("ranking_deck_visible_set_req") == 1; }));
  EXPECT_EQ(server_->requests_named("ranking_deck_visible_set_req")[0].field("is_deck_visible"), "0");
  EXPECT_FALSE(mine->is_deck_visible());
  EXPECT_EQ(mine->btn_deck()->text(), "덱 보기");
  EXPECT_FLOAT_EQ(mine->party()->alpha(), contents_rank::HIDDEN_PARTY_ALPHA);
  EXPECT_EQ(mine->party()->items()[0]->pet_index(), 1) << "the player still sees the own party";
}

// The milestone part can be made but the popup never offers it; a row keeps its content
// while its milestone stays and replaces it when the milestone changes.
TEST_F(ranking_popup, the_milestone_part_is_made_on_request_only_and_keeps_its_contents) {
  auto w = open();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->part(ranking_tabs::TAB_REWARD), nullptr);
  EXPECT_EQ(w->tabs()->get_item(ranking_tabs::TAB_REWARD), nullptr);
  namespace reward = contents::ranking::ui::reward;
  auto part = std::dynamic_pointer_cast<reward::ranking_reward>(ranking::make_part(ranking_tabs::TAB_REWARD, nullptr));
  ASSERT_TRUE(part);
  stage_->add_child(part);
  part->init_etc();
  part->show();
  ASSERT_TRUE(part->rows());
  ASSERT_EQ(part->rows()->item_count(), 2u);
  auto first = std::dynamic_pointer_cast<reward::list::item>(part->rows()->get_item(0));
  ASSERT_TRUE(first && first->contents());
  EXPECT_EQ(first->milestone_type(), 0);
  auto* milestone = dynamic_cast<reward::list::contents::contents_stage_milestone*>(first->contents().get());
  ASSERT_TRUE(milestone);
  EXPECT_EQ(milestone->txt_title()->text(), "달성 스테이지 10,000");
  const auto kept = first->contents();
  EXPECT_TRUE(first->refresh());
  EXPECT_EQ(first->contents(), kept) << "the same milestone keeps its content";
  ASSERT_TRUE(first->set_info(nlohmann::json{{"type", 1}}));
  EXPECT_TRUE(first->refresh());
  EXPECT_NE(first->contents(), kept);
  EXPECT_EQ(first->contents()->type(), 1);
  ASSERT_TRUE(first->set_info(nlohmann::json{{"type", 7}}));
  EXPECT_FALSE(first->refresh()) << "an unknown milestone shows only the background";
  part = platform::dispose(part);
}

}  // namespace
}  // namespace vesk::popups_test
