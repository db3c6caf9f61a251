// The bolteron return popups: popup 109 offers the return by the record's state, pays
// the reserve (doubled for star stones) and hands the amount to popup 110 in the world;
// a refused return leaves it usable.
#include <gtest/gtest.h>

#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/dungeon/logic/dungeon_bolteron/dungeon_bolteron_info_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/ui/dungeon_bolteron_return/dungeon_bolteron_return.h"
#include "contents/dungeon/ui/dungeon_bolteron_return/obj/return_reward.h"
#include "contents/dungeon/ui/dungeon_bolteron_return/obj/return_x2_btn.h"
#include "contents/dungeon/ui/dungeon_bolteron_return_result/dungeon_bolteron_return_result.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/contents/contents_abstract.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/item.h"
#include "contents/dungeon/ui/dungeon_select/list_page_abstract.h"
#include "contents/soul_stone/api/soul_stone_wallet.h"
#include "logic/user/user_data.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using contents::dungeon::logic::dungeon_bolteron_info_manager;
using contents::dungeon::ui::dungeon_bolteron_return::dungeon_bolteron_return;
using contents::dungeon::ui::dungeon_bolteron_return_result::dungeon_bolteron_return_result;
using ui::popup::gpu::popup_manager;
using confirm_popup = ui::popups::common_confirm::common_confirm;

// Drives the return popup through its buttons and the confirmation to the result popup, with the
// bolteron record and the stage of dungeon 31 as the state behind them. Time moves only through
// run(), so the waits in the cases set what has already happened.
class bolteron_return_popup : public popups_fixture {
 protected:
  void TearDown() override {
    // The popup manager is a singleton, so open popups are hidden and given one pass to settle
    // before the base fixture is taken down.
    popup_manager::getInstance().hide_all();
    run(0);
    popups_fixture::TearDown();
  }
  static dungeon_bolteron_info_manager& record() { return dungeon_bolteron_info_manager::getInstance(); }
  // Prepares a climb: soul stones held in reserve, not yet in the wallet, and the level reached in
  // dungeon 31. Both feed the popup when it opens, so call this before open().
  static void climbed(int in_reserve, int in_level) {
    ASSERT_TRUE(record().add_reserved_soul_stone(in_reserve));
    ASSERT_TRUE(contents::dungeon::logic::dungeon_info_manager::getInstance().set_current_stage(31, in_level, true));
  }
  std::shared_ptr<dungeon_bolteron_return> open() { return open_kind<dungeon_bolteron_return>(109); }
  // Gives null when no confirmation is registered or it is of another type, so cases assert it
  // before use.
  std::shared_ptr<confirm_popup> confirmation() {
    return std::dynamic_pointer_cast<confirm_popup>(registered(popup_enums::POPUP_COMMON_CONFIRM));
  }
  static int soul_stones() { return contents::soul_stone::api::wallet().count(0); }
};

TEST_F(bolteron_return_popup, offers_the_return_by_the_day_and_the_level) {
  struct row {
    bool closed;
    int level;
    bool enabled;
    const char* caption;
    const char* png;
  };
  // One row for each state of the button: the day's return is used up, the level is below 2, or
  // the return is open. The first and last share level 9, so only the daily flag separates them.
  const row rows[] = {{true, 9, false, "귀환은 하루에 한 번 가능합니다.", "bolteron_return_closed.png"},
                      {false, 1, false, "Lv.2부터 귀환 가능", "bolteron_return_level_1.png"},
                      {false, 9, true, "귀환", "bolteron_return_open.png"}};
  climbed(1234, 9);
  for (const auto& r : rows) {
    record().set_is_enable_return(!r.closed);
    // Setting the level may answer false in the first row, because climbed() has already put the
    // stage at 9. The other rows really change it.
    ASSERT_TRUE(contents::dungeon::logic::dungeon_info_manager::getInstance().set_current_stage(31, r.level, true) ||
                r.level == 9);
    auto w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->btn_return()->text(), r.caption) << r.png;
    EXPECT_EQ(w->btn_return()->enabled(), r.enabled) << r.png;
    // The doubled return is bound by the same conditions as the plain one; its price of 600 is
    // shown even while the button is disabled.
    EXPECT_EQ(w->btn_x2()->enabled(), r.enabled) << r.png;
    EXPECT_EQ(w->txt_total()->text(), "총 귀환 횟수: 0");
    EXPECT_EQ(w->reward()->txt_value()->text(), "영혼석 1,234개");
    EXPECT_TRUE(w->reward()->txt_value()->visible());
    EXPECT_EQ(w->btn_x2()->txt_price()->text(), "600");
    EXPECT_TRUE(capture(r.png));
    // The popup must be gone before the next row, since the next open has to read the changed
    // state afresh.
    w->on_close();
    run(700);
    EXPECT_TRUE(gone(w));
  }
}

TEST_F(bolteron_return_popup, a_return_in_the_world_pays_and_shows_what_it_paid) {
  climbed(1234, 9);
  auto w = open();
  // The first tap only raises the question, which names the amount. Nothing is paid until its
  // action button is tapped.
  tap(*w->btn_return()->btn());
  run(700);
  auto c = confirmation();
  ASSERT_TRUE(c);
  EXPECT_NE(c->txt_desc()->text().find("1,234"), std::string::npos);
  tap(*c->btn_action()->btn());
  run(600);
  EXPECT_FALSE(gone(w));
  // Both ways out are tried while the paid return is still running: the close button's handler and
  // the back key. Neither may end it early, so the popup still stands 300 ms later and goes only
  // by itself.
  w->on_close();
  back_key();
  run(300);
  EXPECT_FALSE(gone(w)) << "a paid return is not closed before it ends";
  run(1200);
  EXPECT_TRUE(gone(w));
  auto result = std::dynamic_pointer_cast<dungeon_bolteron_return_result>(
      registered(popup_enums::POPUP_DUNGEON_BOLTERON_RETURN_RESULT));
  ASSERT_TRUE(result);
  run(2100);
  EXPECT_EQ(result->amount(), 1234);
  EXPECT_EQ(result->reward()->txt_value()->text(), "영혼석 1,234개");
  EXPECT_NE(result->txt_desc()->text().find("'볼테론의 탑'"), std::string::npos);
  EXPECT_TRUE(capture("bolteron_return_result.png"));
  // The whole reserve has moved to the wallet, and the reserve is 0, so the same climb cannot be
  // paid twice.
  EXPECT_EQ(soul_stones(), 1234);
  EXPECT_EQ(record().reserved_soul_stone(), 0);
  // take_soul_stone() hands the amount over and empties it. Popup 110 has already taken the 1234,
  // so a second call finds 0.
  EXPECT_EQ(record().take_soul_stone(), 0) << "handed to popup 110 once";
  tap(*result->btn_confirm()->btn());
  run(700);
  EXPECT_TRUE(gone(result));
}

TEST_F(bolteron_return_popup, a_doubled_return_short_of_star_stones_changes_nothing) {
  climbed(1234, 9);
  // 599 is one short of the price of 600.
  ASSERT_TRUE(logic::user::user_data::getInstance().star_stone_add(599, "", true));
  auto w = open();
  tap(*w->btn_x2()->btn());
  run(700);
  auto c = confirmation();
  ASSERT_TRUE(c);
  // The question names the doubled amount, 2 x 1234 = 2468. The shortage stops the return only
  // after the question has been confirmed.
  EXPECT_NE(c->txt_desc()->text().find("2,468"), std::string::npos);
  tap(*c->btn_action()->btn());
  run(700);
  EXPECT_FALSE(gone(w));
  // The click guard must be released after a refusal, or the popup would stay open with dead
  // buttons. Reserve, daily return, star stones and soul stones all keep their values.
  EXPECT_FALSE(w->did_click()) << "usable again";
  EXPECT_EQ(record().reserved_soul_stone(), 1234);
  EXPECT_TRUE(record().is_enable_return());
  EXPECT_DOUBLE_EQ(logic::user::user_data::getInstance().star_stone(), 599);
  EXPECT_EQ(soul_stones(), 0);
}

TEST_F(bolteron_return_popup, the_result_without_an_amount_closes_unseen) {
  // No return was paid before this, so popup 110 finds nothing to show and closes by itself
  // without a tap.
  show_kind(popup_enums::POPUP_DUNGEON_BOLTERON_RETURN_RESULT, 0);
  run(700);
  EXPECT_TRUE(gone(registered(popup_enums::POPUP_DUNGEON_BOLTERON_RETURN_RESULT)));
}

// A finished climb is not entered again from the dungeon selection: its card opens the
// return popup instead.
TEST_F(bolteron_return_popup, the_card_of_a_finished_climb_opens_the_return) {
  namespace sel = contents::dungeon::ui::dungeon_select;
  // Opens the selection on page 2 and searches its list for the card of dungeon 31. Items of
  // another type are skipped, and a missing page, list or card ends in null.
  auto bolteron_card = [this] {
    auto w = open_kind<sel::dungeon_select>(popup_enums::POPUP_DUNGEON_SELECT, 2);
    auto p = std::dynamic_pointer_cast<sel::list_page_abstract>(w->page(2));
    for (std::size_t i = 0; p && p->list() && i < p->list()->item_count(); ++i) {
      auto item = std::dynamic_pointer_cast<sel::dungeon_special::list::item>(p->list()->get_item(static_cast<int>(i)));
      if (item && item->contents() && item->contents()->dungeon_index() == 31) return item->contents();
    }
    return std::shared_ptr<sel::dungeon_special::list::contents::contents_abstract>();
  };
  // Level 50 is the last one that can still be played, so entering must not lead to the return
  // popup.
  climbed(520, 50);
  auto card = bolteron_card();
  ASSERT_TRUE(card);
  card->on_enter();
  run(700);
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_DUNGEON_BOLTERON_RETURN)) << "level 50 plays";
  popup_manager::getInstance().hide_all();
  run(700);

  // 51 lies past the last level and marks the climb as finished. The selection was hidden in
  // between, so the card is looked up again in a newly opened one.
  ASSERT_TRUE(contents::dungeon::logic::dungeon_info_manager::getInstance().set_current_stage(31, 51, true));
  card = bolteron_card();
  ASSERT_TRUE(card);
  card->on_enter();
  run(700);
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_DUNGEON_BOLTERON_RETURN));
  // No dungeon is entered, so the selection stays open beneath the return popup.
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_DUNGEON_SELECT)) << "nothing left for";
}

}  // namespace
}  // namespace vesk::popups_test
