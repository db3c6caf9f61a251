// From the lobby into the arena against the tests' loopback game server, with the real
// installers: the PvP menu opens the window, the arena asks for its free entries and its
// first ranking page with the player's record, the player pages the list (20 rows a page:
// the next page from the last rank held once the top row holder shows the 11th row; a
// page with no rows ends the list) and buys in the PvP shop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "contents/pvp/logic/cooltime/pvp_cooltime_manager.h"
#include "contents/pvp/logic/pvp_connect_manager.h"
#include "contents/pvp/logic/pvp_manager.h"
#include "contents/pvp/logic/shop_data/pvp_shop_data.h"
#include "contents/pvp/ui/pvp_select/obj/blood_tear_tab.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/contents_rank.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/free_count/free_count.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/paged_list.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/score_row.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/pvp_select_pvp_normal.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/ranking/list/item.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/ranking/pvp_normal_ranking.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/score_tabs.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/tab/tab_list.h"
#include "contents/pvp/ui/pvp_select/pvp_select.h"
#include "contents/pvp/ui/pvp_select/pvp_shop/list/item.h"
#include "contents/pvp/ui/pvp_select/tab/tab_list.h"
#include "logic/game/boot_loader.h"
#include "logic/network/Session.h"
#include "logic/network/server_info_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "platform/display/button.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "stages/world/game_ui/menu/menu_abstract.h"
#include "stages/world/game_ui/menu/menu_factory.h"
#include "support/popups_fixture.h"
#include "support/pump.h"
#include "support/server/fake_game_server.h"
#include "ui/common/blood_tear/blood_tear_count.h"
#include "ui/common/blood_tear/btn_buy.h"
#include "ui/common/list_obj.h"
#include "ui/common/tab/tab_btn_abstract.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using contents::pvp::logic::pvp_connect_manager;
using contents::pvp::logic::pvp_manager;
using contents::pvp::logic::cooltime::pvp_cooltime_manager;
using logic::network::Session;
using logic::user::user_data;
using test::fake_game_server;
using test::fake_request;
using ui::popup::gpu::popup_manager;
namespace pvp_sel = contents::pvp::ui::pvp_select;
using fight_row = pvp_sel::pvp_normal::obj::score_row_of<contents::pvp::logic::data::pvp_record_data>;

// A ranking page of 20 rows from a start rank (rank, uid, score a row); none from rank 41.
std::string ranking_page(const fake_request& in_request) {
  const int start = std::stoi(in_request.field("start_rank"));
  std::vector<std::string> rows;
  for (int rank = start; start < 41 && rank < start + 20; ++rank) {
    rows.push_back(std::to_string(rank));
    rows.push_back("p" + std::to_string(rank));
    rows.push_back(std::to_string(5000 - rank));
  }
  return fake_game_server::reply(rows);
}

// Names for the asked ids; the first player names himself in markup.
std::string names(const fake_request& in_request) {
  std::vector<std::string> out;
  std::string ids = in_request.field("ids");
  std::size_t from = 0;
  while (from <= ids.size()) {
    const std::size_t bar = ids.find('|', from);
    const std::string id = ids.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
    out.push_back(id);
    out.push_back(id == "p1" ? "<b>Bob</b>" : "name_" + id);
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
  return fake_game_server::reply(out);
}

class arena_milestone : public popups_fixture {
 public:
  void SetUp() override {
    popups_fixture::SetUp();
    pvp_manager::getInstance().reset();
    pvp_cooltime_manager::getInstance().clear();
    pvp_connect_manager::getInstance().clear();
    user_data::getInstance().set_uid("u42");
    user_data::getInstance().set_platform_user_id("local-1");
    user_data::getInstance().set_platform_user_name("베스크팬");
    server_ = std::make_unique<fake_game_server>();
    // The forced uploads (the PvP loadouts' first copy, each purchase).
    server_->on_reply("platform_version_get_req", {"0"});
    server_->on_reply("platform_version_set_req", {"1"});
    server_->on_reply("save_data_save4_req", {"1"});
    server_->on_reply("save_data_get_log_req", {""});
    server_->on_reply("pvp_end_req", {"0"});
    server_->on_reply("pvp_cooltime_refresh_req", {"2", "5", "175"});
    server_->on_reply("pvp_ranking_record_get2_req", {"u42", "1234", "7", "8", "14", "56"});
    server_->on("pvp_ranking_get_req", ranking_page);
    server_->on("ranking_users_name_get_req", names);
    server_->on_reply("pvp_record_log_get_req",
                      {"9", "u42", "p3", "1020", "980", "1700000000", "8", "p3", "u42", "1100", "1001", "1690000000"});
    conf::select_mode(conf::MODE_RELEASE);
    conf::set_server_base("http://" + server_->address());
    logic::network::server_info_manager::getInstance().push_ip(server_->address());
    ASSERT_TRUE(Session::getInstance().network_check_start());
    ASSERT_TRUE(wait([] { return Session::getInstance().is_network_available(); }));
    Session::getInstance().set_did_login(true);
    Session::getInstance().set_db_idx(7);
  }
  void TearDown() override {
    if (menu_) menu_->dispose();
    menu_.reset();
    popup_manager::getInstance().hide_all();
    run(0);
    pvp_manager::getInstance().reset();
    pvp_cooltime_manager::getInstance().clear();
    pvp_connect_manager::getInstance().clear();
    server_.reset();
    // What was bought stays with the player records of this process otherwise.
    (void)logic::game::boot_loader::getInstance().reset_saved_data(false, false);
    popups_fixture::TearDown();
  }
  // Drives the game (its frames and the replies) until the condition holds.
  bool wait(const std::function<bool()>& in_done) {
    return test::steps_until(in_done, 5000, [this] { run(10); });
  }
  std::shared_ptr<pvp_sel::pvp_select> open_from_menu() {
    using common_lib::menu::menu_enum;
    menu_ = stages::world::game_ui::menu::menu_factory::make(menu_enum::TYPE_PVP,
                                                             platform::placeholder::make_atlas("outgame"));
    if (!menu_ || !menu_->btn()) return nullptr;
    stage_->add_child(menu_);
    tap(*menu_->btn());
    run(700);
    return std::dynamic_pointer_cast<pvp_sel::pvp_select>(registered(popup_enums::POPUP_PVP_SELECT));
  }
  void tap_tab(ui::common::tab::tab_list_abstract& in_bar, int in_tab) {
    auto* tab = dynamic_cast<ui::common::tab::tab_btn_abstract*>(in_bar.get_item(in_tab));
    ASSERT_TRUE(tab);
    tap(*tab);
    run(100);
  }

  std::unique_ptr<fake_game_server> server_;
  std::shared_ptr<stages::world::game_ui::menu::menu_abstract> menu_;
};

TEST_F(arena_milestone, the_player_enters_the_arena_pages_its_lists_and_buys_in_the_shop) {
  ASSERT_TRUE(logic::services::dungeons().set_current_stage(20, 30, false));
  (void)user_data::getInstance().blood_tear_add(20000, "test", false);
  auto w = open_from_menu();
  ASSERT_TRUE(w) << "the PvP menu opens the PvP window";
  auto arena = std::dynamic_pointer_cast<pvp_sel::pvp_normal::pvp_select_pvp_normal>(w->current_part());
  ASSERT_TRUE(arena);
  EXPECT_EQ(arena->txt_desc()->text(), "승리하면 상대의 피의 눈물을 100% 빼앗습니다.") << "online: the arena's rule";
  auto ranking = std::dynamic_pointer_cast<pvp_sel::pvp_normal::ranking::pvp_normal_ranking>(arena->current_sub_part());
  ASSERT_TRUE(ranking);
  auto holder = ranking->list_holder();
  auto list = ranking->list();
  ASSERT_TRUE(holder && list);

  // The free entries, the first page, the names and the player's record.
  // The game time at which the free entries' answer arrived: the countdown runs from it.
  double cooltime_at = -1;
  const bool loaded = wait([&] {
    if (cooltime_at < 0 && pvp_cooltime_manager::getInstance().count() == 2) cooltime_at = clock_->now_ms();
    return list->info_index() == 20 && pvp_cooltime_manager::getInstance().count() == 2;
  });
  ASSERT_TRUE(loaded);
  EXPECT_EQ(server_->requests_named("pvp_ranking_get_req").front().field("start_rank"), "1");
  ASSERT_TRUE(wait([&] { return pvp_manager::getInstance().my_info().score() == 1234; }));
  EXPECT_EQ(arena->txt_title()->text(), "아레나 <font color='#33FF00'>점수 1,234 (56위) 7승 8패</font>");
  EXPECT_EQ(ranking->my_record()->txt_ranking()->text(), "56");
  EXPECT_EQ(ranking->my_record()->txt_name()->text(), "베스크팬(나)");
  auto first = std::dynamic_pointer_cast<pvp_sel::pvp_normal::ranking::list::item>(list->get_item(0));
  ASSERT_TRUE(first && first->row());
  ASSERT_TRUE(wait([&] { return first->data()->name == "&lt;b&gt;Bob&lt;/b&gt;"; }))
      << "another player's name reaches the markup text escaped";
  EXPECT_EQ(first->row()->txt_name()->text(), "&lt;b&gt;Bob&lt;/b&gt;");
  EXPECT_EQ(first->row()->crown(), "pvp_ranking/crown_1");
  EXPECT_TRUE(arena->free_count()->visible());
  const auto& slots = arena->free_count()->slots()->items();
  ASSERT_EQ(slots.size(), 5U);
  EXPECT_TRUE(slots[1]->is_normal());
  EXPECT_FALSE(slots[2]->is_normal());
  // 1800 s less the 175 s the server says have passed, counting down from the answer (a
  // loaded machine lets more game time pass while the other answers come in).
  const std::string countdown = arena->free_count()->time()->txt_time()->text();
  ASSERT_GE(countdown.size(), 5U);
  const int shown_s = std::stoi(countdown.substr(0, 2)) * 60 + std::stoi(countdown.substr(3, 2));
  const int expected_s = 1625 - static_cast<int>((clock_->now_ms() - cooltime_at) / 1000);
  EXPECT_NEAR(shown_s, expected_s, 2) << countdown;
  EXPECT_TRUE(capture("pvp_arena_2_of_5.png"));

  // Paging: scrolling moves row holders from the top to the bottom; with 20 rows held the
  // next page goes out when the top holder shows index 10, from rank 21.
  auto& net = pvp_connect_manager::getInstance();
  ASSERT_FALSE(net.did_send_ranking_packet());
  int top_when_asked = -1;
  for (int step = 0; step < 100 && top_when_asked < 0; ++step) {
    (void)list->move(0, -16);
    if (net.did_send_ranking_packet()) top_when_asked = list->current_top_item_index();
  }
  EXPECT_EQ(top_when_asked, 10);
  ASSERT_TRUE(wait([&] { return list->info_index() == 40; }));
  EXPECT_EQ(server_->requests_named("pvp_ranking_get_req").back().field("start_rank"), "21");
  // From rank 41 the server has nothing: the list ends and asks no more.
  for (int step = 0; step < 200; ++step) (void)list->move(0, -16);
  ASSERT_TRUE(wait([&] { return server_->count("pvp_ranking_get_req") == 3; }));
  EXPECT_EQ(server_->requests_named("pvp_ranking_get_req").back().field("start_rank"), "41");
  test::pump_for(200);
  run(100);
  for (int step = 0; step < 50; ++step) (void)list->move(0, 16 * (step % 2 ? 1 : -1));
  test::pump_for(200);
  EXPECT_EQ(server_->count("pvp_ranking_get_req"), 3U);
  EXPECT_EQ(list->info_index(), 40U);

  // The fight records: the first page from number 99999999, from the player's side.
  tap_tab(*arena->tabs(), pvp_sel::pvp_normal::tab::tab_list::TAB_RECORD);
  auto records = std::dynamic_pointer_cast<pvp_sel::pvp_normal::record::pvp_normal_record>(arena->current_sub_part());
  ASSERT_TRUE(records && records->list());
  ASSERT_TRUE(wait([&] { return records->list()->info_index() == 2; }));
  EXPECT_EQ(server_->requests_named("pvp_record_log_get_req").front().field("start_no"), "99999999");
  auto attack = std::dynamic_pointer_cast<fight_row>(records->list()->get_item(0));
  auto defence = std::dynamic_pointer_cast<fight_row>(records->list()->get_item(1));
  ASSERT_TRUE(attack && defence);
  EXPECT_TRUE(attack->data()->is_attack);
  EXPECT_EQ(attack->data()->score, 1020);
  EXPECT_FALSE(defence->data()->is_attack);
  EXPECT_EQ(defence->data()->score, 1001);
  ASSERT_TRUE(wait([&] { return defence->txt_name()->text() == "name_p3"; }));
  const auto asked = server_->requests_named("ranking_users_name_get_req");
  ASSERT_EQ(asked.size(), 3U);
  EXPECT_EQ(asked.back().field("ids"), "p3") << "one uid for the two fights against the same opponent";
  EXPECT_EQ(attack->txt_name()->text(), "name_p3");
  // Back to the ranking: what it holds, no new request.
  tap_tab(*arena->tabs(), pvp_sel::pvp_normal::tab::tab_list::TAB_RANKING);
  EXPECT_EQ(server_->count("pvp_ranking_get_req"), 3U);

  // The shop: the pet choice ticket, then a costume, for blood tears.
  tap_tab(*w->tabs(), pvp_sel::tab::tab_list::TAB_SHOP);
  auto shop = std::dynamic_pointer_cast<pvp_sel::obj::blood_tear_tab>(w->current_part());
  ASSERT_TRUE(shop);
  tap_tab(*shop->tabs(), pvp_sel::pvp_shop::list::item::TAB_SPECIAL_ITEM);
  auto goods = [&](int in_index) {
    return std::dynamic_pointer_cast<pvp_sel::pvp_shop::list::item>(
        shop->list_holder()->get_list()->get_item(in_index));
  };
  auto shown = [&] { return shop->list_holder()->get_list()->info_index(); };
  ASSERT_EQ(shown(), 2U);
  ASSERT_TRUE(goods(0) && goods(0)->data()->index() == 0);
  tap(*goods(0)->btn_buy()->btn()->btn());
  run(700);
  // The purchase is asked first, naming the goods and the price.
  EXPECT_EQ(user_data::getInstance().blood_tear(), 20000) << "nothing paid before the answer";
  auto ask = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
      popup_manager::getInstance().get_popup(popup_enums::POPUP_COMMON_CONFIRM));
  ASSERT_TRUE(ask && ask->btn_action());
  EXPECT_EQ(ask->txt_desc()->text(), "용병 선택권을 피의 눈물 13,000개로 구매하시겠습니까?");
  EXPECT_TRUE(capture("pvp_shop_buy_confirm.png"));
  tap(*ask->btn_action()->btn());
  run(700);
  EXPECT_EQ(user_data::getInstance().blood_tear(), 7000);
  EXPECT_EQ(shop->blood_tear()->txt_count()->text(), "7,000");
  ASSERT_EQ(shown(), 1U) << "the ticket is bought once";
  EXPECT_EQ(goods(0)->data()->index(), 20);
  tap_tab(*shop->tabs(), pvp_sel::pvp_shop::list::item::TAB_STYLING);
  ASSERT_EQ(shown(), 7U);
  ASSERT_TRUE(goods(0) && goods(0)->data()->index() == 7);
  tap(*goods(0)->btn_buy()->btn()->btn());
  run(700);
  ask = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
      popup_manager::getInstance().get_popup(popup_enums::POPUP_COMMON_CONFIRM));
  ASSERT_TRUE(ask && ask->btn_action());
  tap(*ask->btn_action()->btn());
  run(700);
  EXPECT_EQ(user_data::getInstance().blood_tear(), 5000);
  EXPECT_EQ(shown(), 6U) << "an owned costume is no longer offered";
  EXPECT_TRUE(capture("pvp_select_shop_after_purchase.png"));
}

}  // namespace
}  // namespace vesk::popups_test
