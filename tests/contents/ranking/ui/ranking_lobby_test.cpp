// From the lobby, with the real installers and the loopback game server: the ranking menu
// opens the ranking popup, and the player browses every board and the hall of fame.
#include <memory>
#include <string>
#include <vector>

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "contents/ranking/logic/ranking_connect_manager.h"
#include "contents/ranking/logic/ranking_list.h"
#include "contents/ranking/ui/board/ranking_board.h"
#include "contents/ranking/ui/hall_of_fame/ranking_hall_of_fame.h"
#include "contents/ranking/ui/obj/contents_rank.h"
#include "contents/ranking/ui/ranking.h"
#include "contents/ranking/ui/tab/tab_list.h"
#include "loading/loading_manager.h"
#include "logic/network/Session.h"
#include "logic/network/server_info_manager.h"
#include "logic/user/user_data.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "stages/world/game_ui/menu/menu_abstract.h"
#include "stages/world/scene/ui_scene.h"
#include "support/lobby_fixture.h"
#include "support/pump.h"
#include "support/server/fake_game_server.h"
#include "ui/common/tab/tab_btn_abstract.h"
#include "ui/popup/gpu/popup_manager.h"

namespace lobby_test {
namespace {

using vesk::common_lib::popup::popup_enums;
using vesk::contents::ranking::ui::ranking;
using vesk::test::fake_game_server;
using vesk::test::fake_request;

// Fixture that runs the real lobby beside a loopback server. SetUp only prepares the replies; the
// game connects when a test calls online(), after lobby().
class ranking_from_lobby : public lobby_fixture {
 protected:
  void SetUp() override {
    lobby_fixture::SetUp();
    vesk::contents::ranking::logic::ranking_connect_manager::getInstance().reset();
    auto& user = vesk::logic::user::user_data::getInstance();
    user.set_uid("u42");
    user.set_platform_user_id("local-1");
    user.set_platform_user_name("베스크팬");
    server_ = std::make_unique<fake_game_server>();
    // Each board holds one player of its own; nobody has an own record yet.
    const char* boards[][3] = {{"ranking_story_get3_req", "ranking_story_record_get3_req", "6"},
                               {"ranking_infinity_get3_req", "ranking_infinity_record_get3_req", "6"},
                               {"ranking_infinity_tower_get_req", "ranking_infinity_tower_record_get_req", "5"},
                               {"ranking_rebirth_stone_get_req", "ranking_rebirth_stone_record_get_req", "6"},
                               {"ranking_time_attack_get_req", "ranking_time_attack_record_get_req", "6"}};
    // The third column is the board's party size, which sets the length of both replies: 12
    // strings for six pets, 11 for the tower's five.
    for (const auto& b : boards) {
      const int party = std::stoi(b[2]);
      // Skips the 8 characters of "ranking_" and takes the next three, so "ranking_story_get3_req"
      // gives "sto". Both infinity boards give "inf".
      const std::string uid = std::string(b[0]).substr(8, 3);
      std::vector<std::string> row = {uid, "321"};
      for (int i = 0; i < party; ++i) row.push_back(std::to_string(i + 1));
      // Rank 1, code 0, deck visible, 75 sec, closing the row in the order the board reads it.
      for (const char* f : {"1", "0", "1", "75"}) row.emplace_back(f);
      // The row is captured by value because the handler runs long after this loop pass has ended.
      // Any start rank but 1 gets an empty page, which ends the paging.
      server_->on(b[0], [row](const fake_request& in_r) {
        return in_r.field("start_rank") == "1" ? fake_game_server::reply(row) : fake_game_server::reply({});
      });
      // The player's own record has the same shape as a board row, with value 0, rank 0 and -1 in
      // every pet slot.
      std::vector<std::string> none = {"u42", "0"};
      for (int i = 0; i < party; ++i) none.emplace_back("-1");
      for (const char* f : {"0", "0", "1", "0"}) none.emplace_back(f);
      server_->on_reply(b[1], none);
    }
    // Pairs of uid and name, sent whatever ids are asked. "reb" and "tim" are not among them, so
    // the test does not check names of other players.
    server_->on_reply("ranking_users_name_get_req", {"sto", "별빛", "inf", "무한", "inf", "무한"});
    // Packets the game may send by itself while the test runs; they need an answer, or the game
    // would go offline in the middle of it.
    for (const char* name : {"ranking_story_set2_req", "ranking_infinity_set2_req", "ranking_infinity_tower_set_req",
                             "ranking_rebirth_stone_set_req", "ranking_time_attack_set_req", "pvp_reward_take_req",
                             "rebirth_buff_enable2_req"})
      server_->on_reply(name, {"0"});
  }
  void TearDown() override {
    server_.reset();
    vesk::contents::ranking::logic::ranking_connect_manager::getInstance().reset();
    lobby_fixture::TearDown();
  }
  // Points the game at the loopback server and logs it in. It must return void, since the ASSERT
  // macros leave a function with a plain return.
  void online() {
    vesk::conf::select_mode(vesk::conf::MODE_RELEASE);
    vesk::conf::set_server_base("http://" + server_->address());
    vesk::logic::network::server_info_manager::getInstance().push_ip(server_->address());
    ASSERT_TRUE(vesk::logic::network::Session::getInstance().network_check_start());
    ASSERT_TRUE(
        vesk::test::pump_until([] { return vesk::logic::network::Session::getInstance().is_network_available(); }));
    vesk::logic::network::Session::getInstance().set_did_login(true);
  }
  // Presses and releases at the centre of the object's bounds on the display: x 100 and width 40
  // give 120. The point is worked out once, so the release lands where the press did even if the
  // object moves in between.
  void tap(const vp::display_object& in_obj) {
    const auto r = in_obj.get_bounds(display_.get());
    display_->on_pointer_down(0, r.x + r.width / 2, r.y + r.height / 2);
    // A frame between press and release lets the game see them as two separate events.
    frame();
    display_->on_pointer_up(0, r.x + r.width / 2, r.y + r.height / 2);
    frame();
  }
  // Frames until the condition holds, letting the loopback replies in between.
  bool until(const std::function<bool()>& in_done) {
    // Gives false when the limit of 5000 runs out first, so callers have to check the result.
    return vesk::test::steps_until(in_done, 5000, [this] { frame(); });
  }
  std::unique_ptr<fake_game_server> server_;
};

// One pass through the whole window: menu, five boards, hall of fame, close. Each step needs the
// state the one before it left.
TEST_F(ranking_from_lobby, the_ranking_menu_opens_every_board_and_the_hall_of_fame) {
  lobby();
  online();
  auto* menu = world()->ui_scene()->get_menu(vesk::common_lib::menu::menu_enum::TYPE_RANKING);
  ASSERT_TRUE(menu && menu->btn());
  // The loading circle of going online holds every touch until it goes.
  ASSERT_TRUE(until([] { return !vesk::loading::loading_manager::getInstance().is_show_circle(); }));
  tap(*menu->btn());
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  ASSERT_TRUE(until([&] { return popups.is_show(popup_enums::POPUP_RANKING); }));
  auto w = std::dynamic_pointer_cast<ranking>(popups.get_popup(popup_enums::POPUP_RANKING));
  ASSERT_TRUE(w) << "the lobby's menu opens the ranking window itself";
  // Lets the window finish opening before its tabs are tapped by position.
  run_ms(700);

  using tabs = vesk::contents::ranking::ui::tab::tab_list;
  // Indexed by the tab number itself, so the order must follow the tab constants, with the story
  // tab at 0. The two "inf" entries are the infinity board and its tower.
  const char* first_uids[] = {"sto", "inf", "inf", "reb", "tim"};
  for (int t = tabs::TAB_DUNGEON_STORY; t <= tabs::TAB_DUNGEON_TIME_ATTACK; ++t) {
    SCOPED_TRACE(t);
    auto* tab = dynamic_cast<vp::display_object*>(w->tabs()->get_item(t));
    ASSERT_TRUE(tab);
    tap(*tab);
    auto b = std::dynamic_pointer_cast<vesk::contents::ranking::ui::board::ranking_board>(w->part(t));
    ASSERT_TRUE(b);
    // The tap must have made this very board the current part, not just created it.
    EXPECT_EQ(w->current_part(), b);
    // The board fills only after its page request is answered. On failure the message lists the
    // requests the server received, which shows whether the page was asked for at all.
    ASSERT_TRUE(until([&] { return b->ranking_list()->size() == 1; })) << [&] {
      std::string names;
      for (const auto& r : server_->requests()) names += r.name + " ";
      return names;
    }();
    EXPECT_EQ(b->ranking_list()->item_vec()[0]->uid, first_uids[t]);
    // The own row shows the platform user name with its suffix even though the server's record has
    // rank 0.
    EXPECT_TRUE(until([&] { return b->my_record()->txt_name()->text() == "베스크팬(나)"; }));
    // A best value of the player's own that the server lacks goes up, and a message says so.
    vesk::test::pump_for(100);
    run_ms(700);
    // The message depends on what the player has achieved, so it is closed if present but not
    // required. Left open, it could take the tap meant for the next tab.
    if (popups.is_show(popup_enums::POPUP_COMMON)) {
      popups.hide(popup_enums::POPUP_COMMON);
      run_ms(700);
    }
  }
  // Handled outside the loop because this part is not a ranking_board and has no list or own
  // record to wait for.
  auto* fame_tab = dynamic_cast<vp::display_object*>(w->tabs()->get_item(tabs::TAB_HALL_OF_FAME));
  ASSERT_TRUE(fame_tab);
  tap(*fame_tab);
  run_ms(300);
  auto fame =
      std::dynamic_pointer_cast<vesk::contents::ranking::ui::hall_of_fame::ranking_hall_of_fame>(w->current_part());
  ASSERT_TRUE(fame && fame->rows());
  EXPECT_EQ(fame->rows()->item_count(), 2u);
  EXPECT_TRUE(save_screen("ranking_from_lobby.png"));

  tap(*w->btn_close());
  // Waits until the manager has let go of the window, not just hidden it. The test's own pointer w
  // still keeps the object alive here.
  ASSERT_TRUE(until([&] { return popups.get_popup(popup_enums::POPUP_RANKING) == nullptr; }));
}

}  // namespace
}  // namespace lobby_test
