// The expedition reward popups: the clear popup (54) and the daily-reward popup (53) in
// its single and multi layouts, opened the way the background play opens them.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/expedition/api/expedition_info.h"
#include "contents/expedition/logic/expedition_manager.h"
#include "contents/expedition/ui/reward_clear/reward_clear.h"
#include "contents/expedition/ui/reward_daily/reward_daily.h"
#include "contents/expedition/ui/reward_daily/type_multi.h"
#include "contents/expedition/ui/reward_daily/type_single.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "obj/reward/logic/reward_dungeon_data.h"
#include "platform/display/button.h"
#include "platform/display/display_stage.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using contents::dungeon::logic::dungeon_info_manager;
using contents::expedition::logic::expedition_manager;
using ui::popup::gpu::popup_manager;
namespace daily = contents::expedition::ui::reward_daily;
namespace clear = contents::expedition::ui::reward_clear;
using holdings = std::vector<std::shared_ptr<obj::reward::logic::reward_dungeon_data>>;

// Drives the two reward popups through the real managers. dead_boss puts a beaten boss into the
// dungeon state and holding builds one paid reward; shown_clear and reward_in_line then read back
// what the popup shows. The managers are reached through getInstance and shared between tests, so
// SetUp resets the dungeon state and TearDown hides whatever a test left open.
class expedition_popups : public popups_fixture {
 protected:
  void SetUp() override {
    popups_fixture::SetUp();
    (void)dungeon_info_manager::getInstance().reset();
  }
  // Popups are hidden first and the base fixture goes last, so none of them is still showing when
  // the base is torn down.
  void TearDown() override {
    popup_manager::getInstance().hide_all();
    run(0);
    popups_fixture::TearDown();
  }
  // The manager must hold expedition info for in_dungeon, because the pointer it returns is
  // dereferenced directly. The reference is to the live record, so a test sees what the manager
  // changes.
  static contents::expedition::api::expedition_info& info(int in_dungeon) {
    return *dungeon_info_manager::getInstance().get_expedition_info(in_dungeon);
  }
  // Loads a saved state with h at 0, which check_clear_background then takes as a boss waiting to
  // be cleared. A failed load ends only this helper, not the calling test, since ASSERT returns
  // from the function it stands in.
  static void dead_boss(int in_dungeon) {
    const double now = logic::game::game_manager::getInstance().current_date_time();
    // r_t takes the clock as it is, while r_d_c_e_s is scaled down by 1000 and set 86400 later: a
    // clock of 1,700,000,000,000 gives 1,700,086,400.
    const nlohmann::json state = {{"h", 0}, {"r_t", now}, {"r_d_c_e_s", now / 1000 + 86400}, {"rs_g", 0}};
    ASSERT_TRUE(info(in_dungeon).load(&state));
  }
  // Makes a holding with a single reward. A test puts several of them in a holdings vector, whose
  // order is the order paid.
  static std::shared_ptr<obj::reward::logic::reward_dungeon_data> holding(int in_dungeon, int in_type, double in_v) {
    auto h = std::make_shared<obj::reward::logic::reward_dungeon_data>(in_dungeon);
    (void)h->push_reward(in_type, 0, in_v);
    return h;
  }
  // Runs 700 first so that the popup is up before it is looked up. The result is null when the
  // registered popup is of another class or there is none, so callers assert it before use.
  std::shared_ptr<clear::reward_clear> shown_clear() {
    run(700);
    return std::dynamic_pointer_cast<clear::reward_clear>(registered(popup_enums::POPUP_EXPEDITION_REWARD_CLEAR));
  }
  // The reward's own text when the line is REWARD_DESC filled with it in cyan, else "".
  static std::string reward_in_line(const std::string& in_line) {
    const std::string open = "<font color='#00FFFF'>";
    const std::string close = "</font>";
    const auto from = in_line.find(open);
    const auto to = in_line.find(close);
    // Both searches find the first match, so a closing tag that stands before the cyan opening one
    // also gives the empty result.
    if (from == std::string::npos || to == std::string::npos || to < from) return "";
    // The tags stay on, because the template is filled with the coloured text as a whole. With the
    // opening tag at 0 and 150,000 inside, to is 29 and cyan is 36 long; the last line cuts off 22
    // and 7 and leaves the 7 characters of the amount.
    const std::string cyan = in_line.substr(from, to + close.size() - from);
    const std::string& line = logic::lang::lang_manager::getInstance().get_text_using_str("REWARD_DESC");
    // The whole line is rebuilt and compared, so extra words around the template fail even when
    // the coloured part is right.
    if (in_line != logic::lang::lang_manager::fill(line, {cyan})) return "";
    return cyan.substr(open.size(), cyan.size() - open.size() - close.size());
  }
};

// Dungeons 28 and 30 both wait with a dead boss. One call clears 30; confirming its popup must
// clear 28 and open the next popup with no further call from the test.
TEST_F(expedition_popups, a_clear_shows_the_beaten_level_and_closing_it_clears_the_next_dead_boss) {
  dead_boss(28);
  dead_boss(30);
  auto& manager = expedition_manager::getInstance();
  ASSERT_TRUE(manager.check_clear_background(true, true));
  auto first = shown_clear();
  ASSERT_TRUE(first);
  ASSERT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_EXPEDITION_REWARD_CLEAR));
  // The gold room goes first; its level is already 2, the popup names the level beaten.
  EXPECT_NE(first->txt_title()->text().find("Lv.1"), std::string::npos) << first->txt_title()->text();
  EXPECT_NE(first->txt_title()->text().find("슬라임 황금 방"), std::string::npos);
  // Banked gold has the reward line and the closing line of every clear.
  EXPECT_NE(reward_in_line(first->txt_reward()->text()).find("150,000"), std::string::npos)
      << first->txt_reward()->text();
  const std::string closing = "원정을 완료했습니다. 골드는 원정 카드의 '골드 회수'로, 다른 보상은 바로 받습니다.";
  EXPECT_EQ(first->txt_desc()->text(), closing);
  // While it shows, no other boss is cleared.
  EXPECT_FALSE(manager.check_clear_background(true, true));
  // The refused call must leave 28 as it was; it stops playing only after the first popup is
  // confirmed.
  EXPECT_TRUE(info(28).is_playing());
  EXPECT_TRUE(capture("expedition_reward_clear.png"));
  ASSERT_TRUE(first->btn_confirm());
  tap(*first->btn_confirm());
  run(700);
  EXPECT_TRUE(gone(first));
  EXPECT_FALSE(info(28).is_playing());
  // The second popup has the same kind as the first, so it has to be fetched again; first still
  // points to the closed one.
  auto second = shown_clear();
  ASSERT_TRUE(second);
  EXPECT_NE(second->txt_title()->text().find("저주받은 문"), std::string::npos);
  EXPECT_EQ(second->txt_desc()->text(), closing) << "one closing line, paid or banked";
  // Any reward text passes here, but the line must still be the filled template, as reward_in_line
  // returns an empty string otherwise.
  EXPECT_NE(reward_in_line(second->txt_reward()->text()), "") << second->txt_reward()->text();
  tap(*second->btn_confirm());
  run(700);
  // No dead boss is left after the second confirm, so the chain ends and the kind is not shown
  // again.
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_EXPEDITION_REWARD_CLEAR));
}

// A list of one holding selects the single layout, which carries the enter button.
TEST_F(expedition_popups, one_daily_reward_in_the_lobby_offers_to_enter_its_expedition) {
  auto w = open_kind<daily::reward_daily>(popup_enums::POPUP_EXPEDITION_REWARD_DAILY,
                                          std::any(holdings{holding(29, 10, 1)}));
  // Both layouts exist whichever one is used; the choice shows only in their visibility.
  ASSERT_TRUE(w->single() && w->multi());
  EXPECT_TRUE(w->single()->visible());
  EXPECT_FALSE(w->multi()->visible());
  EXPECT_NE(w->single()->txt_title()->text().find("슬라임 동굴"), std::string::npos);
  ASSERT_TRUE(w->single()->btn_enter());
  EXPECT_TRUE(w->single()->btn_enter()->visible());
  EXPECT_TRUE(capture("expedition_reward_daily_single.png"));
  // Two taps start one curtain to the expedition's stage (game type 8).
  tap(*w->single()->btn_enter());
  tap(*w->single()->btn_enter());
  // The game type is read before any time is run, so the change has to happen within the taps,
  // while the closing of the popup gets its 700 afterwards.
  EXPECT_EQ(logic::game::game_manager::getInstance().game_type(), 8);
  run(700);
  EXPECT_TRUE(gone(w));
}

// Two holdings are enough for the multi layout. Dungeon 30 is paid before 28, so rows sorted by id
// would fail.
TEST_F(expedition_popups, several_daily_rewards_list_one_row_per_dungeon_in_the_order_paid) {
  auto w = open_kind<daily::reward_daily>(popup_enums::POPUP_EXPEDITION_REWARD_DAILY,
                                          std::any(holdings{holding(30, 2, 25000), holding(28, 4, 10)}));
  EXPECT_TRUE(w->multi()->visible());
  EXPECT_FALSE(w->single()->visible());
  // Asserted rather than expected, because the lines below index the rows.
  ASSERT_EQ(w->multi()->rows().size(), 2u);
  EXPECT_NE(w->multi()->rows()[0]->txt_name()->text().find("슬라임 황금 방"), std::string::npos);
  EXPECT_NE(w->multi()->rows()[1]->txt_name()->text().find("저주받은 문"), std::string::npos);
  EXPECT_TRUE(capture("expedition_reward_daily_multi.png"));
  tap(*w->multi()->btn_confirm());
  run(700);
  EXPECT_TRUE(gone(w));
}

// Four dungeons paid at once: three rows show above the confirm button, in the order
// paid, and a drag on the list brings the fourth into view, the bar going from the top
// of the list to its foot.
TEST_F(expedition_popups, four_daily_rewards_scroll_above_the_confirm_button) {
  // The ids 30, 29, 28, 32 are neither rising nor falling, so a list sorted either way would not
  // match.
  auto w = open_kind<daily::reward_daily>(
      popup_enums::POPUP_EXPEDITION_REWARD_DAILY,
      std::any(holdings{holding(30, 2, 25000), holding(29, 10, 1), holding(28, 4, 10), holding(32, 4, 20)}));
  auto& multi = *w->multi();
  ASSERT_EQ(multi.rows().size(), 4u);
  const int order[] = {30, 29, 28, 32};
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string name = dungeon_info_manager::getInstance().get_name(order[i]);
    // An empty name would be found in every text and make the row check below pass for nothing.
    ASSERT_FALSE(name.empty());
    EXPECT_NE(multi.rows()[i]->txt_name()->text().find(name), std::string::npos)
        << i << ": " << multi.rows()[i]->txt_name()->text();
  }
  ASSERT_TRUE(multi.viewport() && multi.viewport()->clip_rect());
  // The view and the button are both measured against the stage, which makes their edges
  // comparable although they have different parents.
  const auto view = multi.viewport()->get_bounds(stage_.get());
  const auto confirm = multi.btn_confirm()->btn()->get_bounds(stage_.get());
  EXPECT_LE(view.y + view.height, confirm.y) << "the list ends above the confirm button";
  ASSERT_TRUE(multi.img_bar() && multi.img_bar()->visible());
  EXPECT_TRUE(capture("expedition_reward_daily_four.png"));
  // Measured again on each call, because scrolling moves the row; the view itself stays put and is
  // measured once.
  const auto last = [&] { return multi.rows()[3]->get_bounds(stage_.get()); };
  EXPECT_GT(last().y + last().height, view.y + view.height) << "the fourth row starts out of view";
  const auto third = multi.rows()[2]->get_bounds(stage_.get());
  // The half unit allows for rounding in the row positions.
  EXPECT_LE(third.y + third.height, view.y + view.height + 0.5F) << "three rows in view";
  const auto bar = [&] { return multi.img_bar()->get_bounds(stage_.get()); };
  EXPECT_NEAR(bar().y, view.y, 0.5F) << "the bar starts at the top";
  const float x = view.x + view.width / 2;
  // One pointer goes from 10 above the foot of the view to 10 below its top, a drag of the view's
  // height less 20: a view 300 high is dragged by 280. That must be enough to reach the end of the
  // list.
  stage_->on_pointer_down(0, x, view.y + view.height - 10);
  stage_->on_pointer_move(0, x, view.y + 40);
  stage_->on_pointer_move(0, x, view.y + 10);
  stage_->on_pointer_up(0, x, view.y + 10);
  EXPECT_LE(last().y + last().height, view.y + view.height + 0.5F) << "scrolled to the last row";
  EXPECT_GT(multi.scroll(), 0);
  EXPECT_NEAR(bar().y + bar().height, view.y + view.height, 0.5F) << "the bar at the foot";
  // A step far larger than the list is long, so the result shows the stop at 0 and not a lucky
  // distance.
  multi.scroll_by(-1000);
  EXPECT_EQ(multi.scroll(), 0) << "never above the first row";
}

// An empty list is accepted by show, but after 700 the popup must be gone without a tap. The
// manager is asked, as there is no window to hold on to.
TEST_F(expedition_popups, a_popup_without_rewards_closes_itself) {
  popup_manager::getInstance().show(popup_enums::POPUP_EXPEDITION_REWARD_DAILY, std::any(holdings{}));
  run(700);
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_EXPEDITION_REWARD_DAILY));
}

}  // namespace
}  // namespace vesk::popups_test
