// The expedition cards of the dungeon selection (popup 51, tab 3): a card starts its
// expedition once the dungeon's party has a pet, then offers to stop it; the gold room's
// card withdraws its banked gold.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select.h"
#include "contents/dungeon/ui/dungeon_select/expedition/list/item.h"
#include "contents/dungeon/ui/dungeon_select/list_page_abstract.h"
#include "contents/dungeon/ui/dungeon_select/obj/party_overview/party_overview.h"
#include "contents/expedition/api/expedition_info.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info.h"
#include "obj/reward/logic/reward_data.h"
#include "platform/display/button.h"
#include "support/popups_fixture.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

namespace sel = contents::dungeon::ui::dungeon_select;
using common_lib::popup::popup_enums;
using contents::dungeon::logic::dungeon_info_manager;
using expedition_card = sel::expedition::list::item;

// Opens the real selection window on tab 3 and works its expedition cards by tapping their
// buttons, comparing the card's buttons with the dungeon records after each step. The records and
// the wallet are shared singletons, so the fixture resets the records and raises the main
// progression before the window is built. Party and banked gold are put straight into the records;
// starting, stopping and withdrawing go through the card.
class expedition_cards : public popups_fixture {
 protected:
  void SetUp() override {
    popups_fixture::SetUp();
    (void)records().reset();
    // The main progression is past every expedition's entry stage.
    records().get_item(20)->reset_stage(2001, 2001, 2001);
  }
  void TearDown() override {
    // The window goes while the fixture still stands, with one zero-length step to finish the
    // closing.
    ui::popup::gpu::popup_manager::getInstance().hide_all();
    run(0);
    popups_fixture::TearDown();
  }
  static dungeon_info_manager& records() { return dungeon_info_manager::getInstance(); }
  // Cards are found by dungeon index, not by their place in the list. Rows of another class fail
  // the cast and are passed over; a page without a list, or a dungeon without a card, gives null.
  std::shared_ptr<expedition_card> card_of(const sel::dungeon_select& in_w, int in_dungeon) {
    auto p = std::dynamic_pointer_cast<sel::list_page_abstract>(in_w.page(3));
    if (!p || !p->list()) return nullptr;
    for (std::size_t i = 0; i < p->list()->item_count(); ++i)
      if (auto c = std::dynamic_pointer_cast<expedition_card>(p->list()->get_item(static_cast<int>(i)));
          c && c->dungeon_index() == in_dungeon)
        return c;
    return nullptr;
  }
};

TEST_F(expedition_cards, a_card_starts_its_expedition_with_a_party_and_then_offers_to_stop_it) {
  auto w = open_kind<sel::dungeon_select>(popup_enums::POPUP_DUNGEON_SELECT, std::any(3));
  auto c = card_of(*w, 29);
  ASSERT_TRUE(c && c->btn_action() && c->btn_sub());
  EXPECT_FALSE(c->btn_sub()->visible());
  // Without a pet in its party the start is refused with a message.
  tap(*c->btn_action());
  run(700);
  EXPECT_FALSE(records().is_playing_expedition(29));
  EXPECT_TRUE(ui::popup::gpu::popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON));
  // The refusal is closed here so that the same popup kind, seen again further down, can only come
  // from the party change.
  ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_COMMON);
  run(700);
  // Pet 3 is added to the pets and then put in seat 0, which supplies what the refused start
  // lacked.
  ASSERT_NE(obj::pet::logic::info::pet_info_manager::getInstance().add_item(3, false), nullptr);
  ASSERT_TRUE(records().get_item(29)->party_info()->party_set(0, 3, true));
  tap(*c->btn_action());
  // No time is stepped after the tap: the start and the change of both buttons happen within it.
  EXPECT_TRUE(records().is_playing_expedition(29));
  EXPECT_TRUE(c->btn_sub()->visible());
  EXPECT_EQ(c->btn_sub()->text(), "원정 중단");
  EXPECT_EQ(c->btn_action()->text(), "원정 보기");
  EXPECT_TRUE(capture("expedition_cards_running.png"));
  // While it runs, the card's party change (the window's join) shows the refusal and no pet screen.
  ASSERT_TRUE(c->party() && c->party()->btn_change());
  tap(*c->party()->btn_change()->btn());
  run(700);
  EXPECT_TRUE(ui::popup::gpu::popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON));
  EXPECT_FALSE(ui::popup::gpu::popup_manager::getInstance().is_show(popup_enums::POPUP_PET_MANAGE_DUNGEON));
  ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_COMMON);
  run(700);
  // The stop asks first: a cancelled question leaves the expedition running.
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  tap(*c->btn_sub());
  run(700);
  EXPECT_TRUE(records().is_playing_expedition(29)) << "not stopped on one tap";
  ASSERT_TRUE(popups.is_show(popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_TRUE(capture("expedition_cards_stop_confirm.png"));
  // Hiding the popup stands for a cancel; its action button was never tapped, so the expedition
  // must go on.
  popups.hide(popup_enums::POPUP_COMMON_CONFIRM);
  run(700);
  EXPECT_TRUE(records().is_playing_expedition(29));
  tap(*c->btn_sub());
  run(700);
  // The popup is fetched again after the second tap, because the first question was closed.
  auto confirm = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
      popups.get_popup(popup_enums::POPUP_COMMON_CONFIRM));
  ASSERT_TRUE(confirm && confirm->btn_action());
  tap(*confirm->btn_action()->btn());
  run(700);
  EXPECT_FALSE(records().is_playing_expedition(29));
  // Stopping brings the card back to its first state, with the second button hidden.
  EXPECT_FALSE(c->btn_sub()->visible());
}

TEST_F(expedition_cards, the_gold_rooms_card_withdraws_its_banked_gold) {
  obj::reward::logic::reward_data gold(2, 0, 150'000);
  // The gold is banked before the window opens, so the card is built with something to withdraw
  // and shows its second button from the start.
  ASSERT_TRUE(records().get_expedition_info(30)->reserve_gold(&gold));
  auto w = open_kind<sel::dungeon_select>(popup_enums::POPUP_DUNGEON_SELECT, std::any(3));
  auto c = card_of(*w, 30);
  ASSERT_TRUE(c && c->btn_sub());
  ASSERT_TRUE(c->btn_sub()->visible());
  EXPECT_EQ(c->btn_sub()->text(), "골드 회수 150,000") << "the withdrawal names its amount";
  EXPECT_TRUE(capture("expedition_card_gold_withdraw.png"));
  auto& wallet = logic::user::user_data::getInstance();
  // The wallet may already hold gold, so the test compares the difference and not a fixed sum.
  const double before = wallet.gold();
  // Unlike the stop, the withdrawal asks nothing: within the tap the 150,000 move to the wallet,
  // the bank falls to 0 and the button hides.
  tap(*c->btn_sub());
  EXPECT_DOUBLE_EQ(wallet.gold(), before + 150'000);
  EXPECT_DOUBLE_EQ(records().get_expedition_info(30)->reserved_gold(), 0);
  EXPECT_FALSE(c->btn_sub()->visible());
}

}  // namespace
}  // namespace vesk::popups_test
