// The pet deck screens: the deck tab's rows (name with the pets' total stars, pictures,
// buying), the deck brief with its ability lines and the refund notice.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/pet/contents/manage/manage.h"
#include "contents/pet/contents/manage/pet_deck/list/contents/contents_deck.h"
#include "contents/pet/contents/manage/pet_deck/list/item.h"
#include "contents/pet/contents/manage/pet_deck/list/list.h"
#include "contents/pet/contents/manage/pet_deck/pet_deck.h"
#include "contents/pet/contents/manage/tab/tab_list.h"
#include "contents/pet/pet_card/pet_card.h"
#include "contents/pet/pet_card_brief/pet_card_brief.h"
#include "contents/pet/pet_manage/pet_manage.h"
#include "contents/pet_deck/logic/info/pet_deck_info_manager.h"
#include "contents/pet_deck/ui/pet_deck_brief/obj/ability_group.h"
#include "contents/pet_deck/ui/pet_deck_brief/obj/ability_item.h"
#include "contents/pet_deck/ui/pet_deck_brief/pet_deck_brief.h"
#include "logic/services/pet_deck_service.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/ui/deck/pic_item.h"
#include "obj/pet/ui/deck/pic_list.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"
#include "ui/common/pic/pic_pet.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/pet_deck_refund/pet_deck_refund.h"
#include "ui/util/gpu/text_button.h"

namespace {

namespace tab = vesk::contents::pet::contents::manage::pet_deck;
using vesk::common_lib::popup::popup_enums;
using vesk::contents::pet_deck::logic::info::pet_deck_info_manager;
using vesk::contents::pet_deck::ui::pet_deck_brief::pet_deck_brief;
using vesk::obj::pet::logic::info::pet_info_manager;
using vesk::ui::popup::gpu::popup_manager;

// Exercises the deck tab, the deck brief and the refund notice with real pets, decks and star
// stones. The tab can be tested loose on the stage with open_tab or inside the pet window with
// open_in_window, and row and contents read whichever is in use. Pets have to be owned before a
// screen opens, since the checks follow its opening directly. Popups open and close over time, so
// run comes between a tap and the check of its result.
class pet_deck_screens : public vesk::popups_test::popups_fixture {
 protected:
  void SetUp() override {
    popups_fixture::SetUp();
    (void)pet_info_manager::getInstance().reset();
    (void)pet_deck_info_manager::getInstance().reset();
  }
  void TearDown() override {
    // Only a loose tab is disposed here. It is null in tests that never open one or have already
    // dropped it, and page_ belongs to its window.
    if (tab_) tab_->dispose();
    tab_.reset();
    popups_fixture::TearDown();
  }
  static void own(int in_pet, int in_star) {
    auto* pet = pet_info_manager::getInstance().add_item(in_pet, false);
    // ASSERT leaves only this helper, not the test that called it.
    ASSERT_NE(pet, nullptr) << in_pet;
    pet->set_star(in_star);
  }
  void open_tab(int in_party) {
    tab_ = tab::pet_deck::create(tab::pet_deck::TYPE, vesk::platform::placeholder::make_atlas("pet_manage"));
    tab_->set_position(300, 120);
    stage_->add_child(tab_);
    tab_->init_etc();
    tab_->show();
    ASSERT_TRUE(tab_->set_info(std::any(in_party)));
    // Lets the stage settle once before the rows are read.
    run(0);
  }
  // The deck tab of the pet window, on the party.
  void open_in_window(int in_party) {
    // The party is not among the arguments of the window, so it has to be set in the manager
    // before the window opens. The card test checks that it arrives there as party 2.
    vesk::obj::pet::logic::party_info::pet_party_info_manager::getInstance().set_current_party_index(in_party);
    auto w = open_kind<vesk::contents::pet::pet_manage::pet_manage>(
        popup_enums::POPUP_PET_MANAGE,
        nlohmann::json{{"member_change_pet_index", -1}, {"member_change_party_index", -1}});
    ASSERT_TRUE(w && w->manage_panel());
    (void)w->manage_panel()->tab_list()->reset(vesk::contents::pet::contents::manage::tab::tab_list::TAB_DECK);
    // A plain pointer into the window, valid only while that window lives.
    page_ = dynamic_cast<tab::pet_deck*>(w->manage_panel()->get_part(tab::pet_deck::TYPE));
    ASSERT_TRUE(page_);
    run(0);
  }
  std::shared_ptr<tab::list::item> row(int in_index) const {
    // page_ wins when it is set, so after open_in_window the rows are those of the window's tab.
    return std::dynamic_pointer_cast<tab::list::item>((page_ ? page_ : tab_.get())->deck_list()->get_item(in_index));
  }
  // row returns a temporary pointer, so the reference stays good only as long as the list itself
  // keeps the row.
  tab::list::contents::contents_deck& contents(int in_index) const { return *row(in_index)->contents(); }

  std::shared_ptr<tab::pet_deck> tab_;
  tab::pet_deck* page_ = nullptr;
};

TEST_F(pet_deck_screens, rows_show_total_stars_and_owned_pets_brightly) {
  // Pets 0, 25 and 30 make up deck 0. Five stars each give 15 of 15, while deck 1 has no owned pet
  // and shows 0.
  for (int pet : {0, 25, 30}) own(pet, 5);
  open_tab(1);
  ASSERT_EQ(tab_->deck_list()->item_count(), 16u) << "one row per deck of the table";
  EXPECT_EQ(row(0)->pet_deck_index(), 0);
  EXPECT_NE(contents(0).txt_name()->text().find("(15/15)"), std::string::npos) << contents(0).txt_name()->text();
  EXPECT_NE(contents(1).txt_name()->text().find("(0/15)"), std::string::npos) << contents(1).txt_name()->text();
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(contents(0).pic_list()->get_item(i)->pic()->is_using_filter()) << "owned pet " << i;
    // The filter marks a pet that is not owned, so its absence on deck 0 means the picture is
    // shown brightly.
    EXPECT_TRUE(contents(1).pic_list()->get_item(i)->pic()->is_using_filter()) << "pet not owned " << i;
  }
  // -1 marks a picture without a pet.
  EXPECT_EQ(contents(0).pic_list()->get_item(3)->pet_index(), -1) << "three pets fill three of four pictures";
  EXPECT_EQ(contents(0).pic_list()->get_item(1)->pet_index(), 25);
  // The party given to open_tab is passed down to the single picture, which needs it to open the
  // card.
  EXPECT_EQ(contents(0).pic_list()->get_item(1)->party_index(), 1);
}

// The pet window's joins open the card or the brief card of the picture tapped; a tab no
// window holds opens nothing.
TEST_F(pet_deck_screens, picture_taps_open_the_card_or_the_brief_card) {
  own(0, 3);
  open_tab(2);
  // The same picture is tapped here and again inside the window. Only the window differs, so it
  // must be what makes the brief card open.
  tap(*contents(0).pic_list()->get_item(1));
  run(700);
  EXPECT_FALSE(registered(popup_enums::POPUP_PET_CARD_BRIEF)) << "no window joined the loose tab's pictures";
  // The loose tab goes first, so that the window's tab is the only one on the stage.
  tab_->dispose();
  tab_.reset();
  open_in_window(2);
  tap(*contents(0).pic_list()->get_item(1));
  run(700);
  const auto brief = std::dynamic_pointer_cast<vesk::contents::pet::pet_card_brief::pet_card_brief>(
      registered(popup_enums::POPUP_PET_CARD_BRIEF));
  ASSERT_TRUE(brief && !gone(brief)) << "pet 25 is not owned: its brief card";
  EXPECT_EQ(brief->pet_index(), 25);
  EXPECT_EQ(brief->show_type(), 0);
  // Looks the card up anew on each call and treats one that is gone as none.
  const auto shown_card = [this] {
    auto w =
        std::dynamic_pointer_cast<vesk::contents::pet::pet_card::pet_card>(registered(popup_enums::POPUP_PET_CARD));
    return w && !gone(w) ? w : nullptr;
  };
  // The brief card opens in place of the full card, not along with it.
  EXPECT_FALSE(shown_card());
  (void)popup_manager::getInstance().hide(popup_enums::POPUP_PET_CARD_BRIEF);
  // Lets the brief card finish closing before the row beneath it is tapped.
  run(700);
  tap(*contents(0).pic_list()->get_item(0));
  run(700);
  const auto card = shown_card();
  ASSERT_TRUE(card) << "pet 0 is owned: its card";
  EXPECT_EQ(card->pet_index(), 0);
  EXPECT_EQ(card->party_index(), 2) << "the card opens for the tab's party";
  EXPECT_EQ(card->show_type(), 0);
  // Tapping pet 25 must not add it to the owned pets.
  EXPECT_EQ(pet_info_manager::getInstance().get_item(25), nullptr) << "only test builds grant a tapped pet";
}

TEST_F(pet_deck_screens, buying_from_a_row_redraws_only_that_row) {
  auto& wallet = vesk::logic::user::user_data::getInstance();
  wallet.star_stone_add(2999, "", true);
  open_tab(0);
  // This reference is used before and after the purchase, so the row has to be redrawn in place.
  auto& deck2 = contents(2);
  // Kept only to compare addresses later: a list rebuilt as a whole would have put another object
  // here.
  const auto* other = row(1).get();
  EXPECT_TRUE(deck2.btn_buy()->visible());
  EXPECT_EQ(deck2.txt_price()->text(), "3,000");
  // buy answers with a code: here 11 for too few star stones, later 99 for a purchase and 7 for a
  // deck already owned.
  EXPECT_EQ(deck2.buy(), 11) << "2,999 star stones do not pay 3,000";
  EXPECT_TRUE(deck2.btn_buy()->visible());
  wallet.star_stone_add(1, "", true);
  EXPECT_EQ(deck2.buy(), 99);
  EXPECT_NE(pet_deck_info_manager::getInstance().get_item(2), nullptr);
  // No run stands between the purchase and this check, so the redraw must happen inside buy.
  EXPECT_FALSE(deck2.btn_buy()->visible()) << "the bought deck's row was redrawn at once";
  EXPECT_EQ(deck2.txt_price()->text(), "보유");
  EXPECT_EQ(row(1).get(), other) << "the other rows are kept";
  EXPECT_EQ(tab_->deck_list()->item_count(), 16u);
  const double left = wallet.star_stone();
  EXPECT_EQ(deck2.buy(), 7) << "an owned deck is not offered again";
  EXPECT_EQ(wallet.star_stone(), left);
}

TEST_F(pet_deck_screens, brief_lights_the_abilities_the_total_reaches) {
  struct row_case {
    int stars[3];
    int total;
    int lit;
  };
  // Each case gives the stars of the three pets, their total and the number of lit lines. 5 + 2 +
  // 2 makes 9, which reaches the first line at 7 but not the second. 15 reaches the last line too.
  for (const row_case& c : {row_case{{0, 0, 0}, 0, 0}, row_case{{5, 2, 2}, 9, 1}, row_case{{5, 5, 5}, 15, 3}}) {
    SCOPED_TRACE(c.total);
    (void)pet_info_manager::getInstance().reset();
    const int pets[3] = {0, 25, 30};
    // A pet with 0 stars is left out altogether, so the first case has no owned pet at all.
    for (int i = 0; i < 3; ++i)
      if (c.stars[i] > 0) own(pets[i], c.stars[i]);
    auto brief = open_kind<pet_deck_brief>(popup_enums::POPUP_PET_DECK_BRIEF, 0);
    EXPECT_NE(brief->txt_name()->text().find("(" + std::to_string(c.total) + "/15)"), std::string::npos);
    const auto& lines = brief->ability_group()->items();
    ASSERT_EQ(lines.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      const std::string& text = lines[i]->txt_ability()->text();
      EXPECT_NE(text.find(i < c.lit ? "33FF00" : "777777"), std::string::npos) << i << ": " << text;
    }
    EXPECT_EQ(lines[0]->txt_star()->text(), "7");
    EXPECT_EQ(lines[2]->txt_star()->text(), "15");
    // Only the middle case has lit and unlit lines together, so it is the one pictured.
    if (c.total == 9) {
      EXPECT_TRUE(capture("pet_deck_brief.png"));
    }
    // The same kind of popup opens again in the next case, so this one is closed and given time to
    // go.
    popup_manager::getInstance().hide(popup_enums::POPUP_PET_DECK_BRIEF);
    run(700);
  }
}

TEST_F(pet_deck_screens, brief_closes_at_once_without_a_deck_and_once_by_its_button) {
  // The table has 16 decks, so 99 names none of them and the brief must be gone without a tap.
  auto missing = open_kind<pet_deck_brief>(popup_enums::POPUP_PET_DECK_BRIEF, 99);
  EXPECT_TRUE(gone(missing));
  auto brief = open_kind<pet_deck_brief>(popup_enums::POPUP_PET_DECK_BRIEF, 3);
  ASSERT_FALSE(gone(brief));
  // Taken just before closing, because opening the brief may have played effects already.
  const int clicks = effect_plays();
  brief->close();
  // No time passes between the two calls, so the second arrives while the brief is still closing.
  brief->close();
  EXPECT_EQ(effect_plays() - clicks, 1) << "a second tap before it is gone does nothing";
  run(700);
  EXPECT_TRUE(gone(brief));
}

TEST_F(pet_deck_screens, refund_notice_shows_the_amount_and_closes_only_by_its_button) {
  for (int d : {0, 3, 15}) ASSERT_TRUE(pet_deck_info_manager::getInstance().add_item(d));
  // The test opens no window itself. The notice found below must come from the refund call.
  ASSERT_TRUE(vesk::logic::services::pet_decks().refund());
  run(700);
  auto notice = std::dynamic_pointer_cast<vesk::ui::popups::pet_deck_refund::pet_deck_refund>(
      registered(popup_enums::POPUP_PET_DECK_REFUND));
  ASSERT_NE(notice, nullptr) << "the refund opens the notice itself";
  ASSERT_FALSE(gone(notice));
  const std::string& desc = notice->txt_desc()->text();
  // The amount is the last line of the text. Without any line break rfind gives npos, npos + 1
  // wraps to 0 and the whole text would be compared.
  EXPECT_EQ(desc.substr(desc.rfind('\n') + 1), "4,500");
  EXPECT_NE(desc.find("회수 스타스톤"), std::string::npos);
  EXPECT_TRUE(capture("pet_deck_refund.png"));
  back_key();
  // Both ways of closing are tried before the wait, so either one would have had time to take
  // effect.
  tap_at(5, 5);
  run(700);
  EXPECT_FALSE(gone(notice)) << "neither the back key nor a tap outside closes it";
  tap(*notice->btn());
  run(700);
  EXPECT_TRUE(gone(notice));

  // With an amount of 0 the notice closes by itself, with no press of its button.
  auto empty = open_kind<vesk::ui::popups::pet_deck_refund::pet_deck_refund>(popup_enums::POPUP_PET_DECK_REFUND, 0.0);
  EXPECT_TRUE(gone(empty)) << "nothing refunded shows nothing";
}

}  // namespace
