// The pet choice windows (kinds 66 / 67) and their trade twins (134 / 135): which pets
// each lists, the empty not-owned ticket's random fallback, and a choice that is raised
// once and closes both windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/pet/contents/card_brief/card_brief.h"
#include "contents/pet/contents/pet_grid/list.h"
#include "contents/pet/contents/stat.h"
#include "contents/pet/pet_card_choice/pet_card_choice.h"
#include "contents/pet/pet_card_choice_for_trade/pet_card_choice_for_trade.h"
#include "contents/pet/pet_choice/choice/choice.h"
#include "contents/pet/pet_choice/pet_choice.h"
#include "contents/pet/pet_choice_for_trade/choice_for_trade/choice_for_trade.h"
#include "contents/pet/pet_choice_for_trade/pet_choice_for_trade.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"
#include "ui/common/card/btn_stat.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/obj/common_frame_abstract.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace {

using vesk::common_lib::popup::popup_enums;
using vesk::contents::pet::pet_card_choice::pet_card_choice;
using vesk::contents::pet::pet_card_choice_for_trade::pet_card_choice_for_trade;
using vesk::contents::pet::pet_choice::pet_choice;
using vesk::contents::pet::pet_choice_for_trade::pet_choice_for_trade;
using vesk::obj::pet::logic::pet_manager;
using pet_rows = vesk::obj::pet::logic::data::local_data;
using vesk::obj::pet::logic::info::pet_info_manager;
using vesk::ui::popup::gpu::popup_manager;
using vesk::ui::popups::common_confirm::common_confirm;

// Takes its vector by value, so the caller's order survives. Comparing two sorted copies ignores
// the order of the tiles but still catches a missing, extra or doubled pet.
std::vector<int32_t> sorted(std::vector<int32_t> in_v) {
  std::sort(in_v.begin(), in_v.end());
  return in_v;
}

// Both choice events land in one list, so a size check on chosen_ also catches an event raised
// under the wrong name. The pet managers are singletons that outlive a test, which is why SetUp
// puts their state back before each one.
class pet_choice_popups : public vesk::popups_test::popups_fixture {
 protected:
  void SetUp() override {
    popups_fixture::SetUp();
    (void)pet_info_manager::getInstance().reset();
    // The trade list test later expects this same -1, to show that the trade windows never write
    // the pick type.
    pet_manager::getInstance().set_temp_pick_type(-1);
    // The lambda copies the name pointer for each event, so every record tells which of the two
    // events brought it.
    for (const char* name :
         {vesk::logic::game::game_enum::EVENT_PET_CHOICE, vesk::logic::game::game_enum::EVENT_PET_CHOICE_FOR_TRADE})
      listeners_.push_back(vesk::platform::listen(
          vesk::logic::game::game_manager::getInstance(), name, [this, name](const vesk::platform::common_event& in_e) {
            // An event whose data is not an int32_t is still recorded, as -99, so it fails the
            // comparison of the index instead of going unseen.
            const auto* d = vesk::common_lib::event::event_data_as<int32_t>(in_e);
            chosen_.emplace_back(name, d ? *d : -99);
          }));
  }
  void TearDown() override {
    // The listeners capture this fixture, so their handles are dropped first, while chosen_ is
    // still there to write to.
    listeners_.clear();
    popups_fixture::TearDown();
  }
  // Both ends of the star range count: (1, 3) and (4, 5) together cover the same stars as (1, 5).
  // The result is a copy that a test may filter freely.
  static std::vector<int32_t> pickable(int in_min, int in_max) {
    return *pet_rows::getInstance().get_pick_enable_index_vec_using_min_max(in_min, in_max);
  }
  // A star of -1 leaves the pet with whatever star add_item gave it. The ASSERT needs a void
  // function, and its failure leaves only this helper, not the test that called it.
  static void own(int32_t in_pet, int in_star = -1) {
    auto* info = pet_info_manager::getInstance().add_item(in_pet, false);
    ASSERT_NE(info, nullptr);
    if (in_star > 0) info->set_star(in_star);
  }
  // Null when no confirm window is registered or when the popup is of another class, so the tests
  // pass the result through gone() before they use it.
  static std::shared_ptr<common_confirm> question() {
    return std::dynamic_pointer_cast<common_confirm>(
        popup_manager::getInstance().get_popup(popup_enums::POPUP_COMMON_CONFIRM));
  }
  std::vector<std::pair<std::string, int32_t>> chosen_;
  std::vector<vesk::platform::listener_handle> listeners_;
};

// One pet of each range is owned, so a type that leaves out owned pets gives a different list from
// one that keeps them.
TEST_F(pet_choice_popups, each_pick_type_lists_its_star_range) {
  const auto low = pickable(1, 3);
  const auto high = pickable(4, 5);
  const auto all = pickable(1, 5);
  ASSERT_FALSE(low.empty());
  ASSERT_FALSE(high.empty());
  own(low.front());
  own(high.front());
  auto without = [](std::vector<int32_t> in_v, int32_t in_pet) {
    in_v.erase(std::remove(in_v.begin(), in_v.end(), in_pet), in_v.end());
    return in_v;
  };
  struct row {
    int type;
    std::vector<int32_t> pets;
  };
  // Types 2, 5 and 6 keep owned pets, while 3, 4 and 8 drop them: with low.front() and
  // high.front() owned, type 3 lacks only the first and type 8 lacks both. Type 7 is the unknown
  // one, and its empty list must not lead to the random pet question that an emptied type 3 asks.
  const row rows[] = {
      {2, all},
      {3, without(low, low.front())},
      {4, without(high, high.front())},
      {5, low},
      {6, high},
      {8, without(without(all, low.front()), high.front())},
      {7, {}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.type);
    auto w = open_kind<pet_choice>(popup_enums::POPUP_PET_CHOICE, r.type);
    ASSERT_FALSE(gone(w));
    EXPECT_EQ(sorted(w->panel()->grid()->pets()), sorted(r.pets));
    EXPECT_EQ(pet_manager::getInstance().temp_pick_type(), r.type);
    EXPECT_TRUE(gone(question())) << "an unknown type asks nothing";
    if (r.type == 2) {
      EXPECT_TRUE(capture("pet_choice.png"));
    }
    // The window is hidden and given time to close, so the next type opens a window of its own
    // instead of meeting this one.
    popup_manager::getInstance().hide(popup_enums::POPUP_PET_CHOICE);
    run(700);
  }
  // Sorted by star, highest first, from the start.
  auto w = open_kind<pet_choice>(popup_enums::POPUP_PET_CHOICE, 2);
  const auto& shown = w->panel()->grid()->pets();
  ASSERT_FALSE(shown.empty());
  // Only the two ends are compared, and equal stars pass. The loop above ignored order, so this is
  // the one check on it.
  EXPECT_GE(pet_manager::getInstance().get_star_origin(shown.front()),
            pet_manager::getInstance().get_star_origin(shown.back()));
}

// A tile's tap in either choice window opens the card of the tile's pet through the window's
// join, whichever tile it is.
TEST_F(pet_choice_popups, a_tiles_tap_opens_the_card_of_its_pet_through_the_join) {
  const auto high = pickable(4, 5);
  ASSERT_GE(high.size(), 2U);
  // Five stars matter only for the second half of the test: the trade list shows owned pets of
  // five stars, and without these two it would be empty.
  own(high[0], 5);
  own(high[1], 5);
  auto pick = open_kind<pet_choice>(popup_enums::POPUP_PET_CHOICE, 2);
  ASSERT_FALSE(gone(pick));
  // A copy, since the window is hidden further down.
  const auto pets = pick->panel()->grid()->pets();
  ASSERT_GE(pets.size(), 2U);
  // The second tile, and the last one in the trade window below, so that a join which always
  // opened the first pet would fail here.
  pick->panel()->grid()->tap(pets[1]);
  run(700);
  auto card = std::dynamic_pointer_cast<pet_card_choice>(registered(popup_enums::POPUP_PET_CARD_CHOICE));
  ASSERT_FALSE(gone(card));
  EXPECT_EQ(card->pet_index(), pets[1]);
  popup_manager::getInstance().hide(popup_enums::POPUP_PET_CARD_CHOICE);
  popup_manager::getInstance().hide(popup_enums::POPUP_PET_CHOICE);
  run(700);
  auto trade = open_kind<pet_choice_for_trade>(popup_enums::POPUP_PET_CHOICE_FOR_TRADE,
                                               nlohmann::json{{"select_slot", 0}, {"selected_pet_index", -1}});
  const auto offered = trade->panel()->grid()->pets();
  ASSERT_FALSE(offered.empty());
  trade->panel()->grid()->tap(offered.back());
  run(700);
  auto trade_card =
      std::dynamic_pointer_cast<pet_card_choice_for_trade>(registered(popup_enums::POPUP_PET_CARD_CHOICE_FOR_TRADE));
  ASSERT_FALSE(gone(trade_card));
  EXPECT_EQ(trade_card->pet_index(), offered.back());
}

// Type 3 lists the low range without its owned pets, so owning every low pet leaves nothing to
// show and brings up the question instead.
TEST_F(pet_choice_popups, an_emptied_not_owned_ticket_offers_a_random_pet) {
  const auto low = pickable(1, 3);
  for (int32_t pet : low) own(pet);
  auto w = open_kind<pet_choice>(popup_enums::POPUP_PET_CHOICE, 3);
  EXPECT_TRUE(w->panel()->grid()->pets().empty());
  auto ask = question();
  ASSERT_FALSE(gone(ask));
  // Opening the window must not choose by itself; the event comes only after the question is
  // confirmed.
  EXPECT_TRUE(chosen_.empty());
  tap(*ask->btn_action());
  run(700);
  ASSERT_EQ(chosen_.size(), 1U);
  EXPECT_EQ(chosen_[0].first, "pet_choice");
  // The pet is random, so the test can hold only its star to the ticket's range, 1 to 3, and not
  // its index.
  const int star = pet_manager::getInstance().get_star_origin(chosen_[0].second);
  EXPECT_GE(star, 1);
  EXPECT_LE(star, 3);
  EXPECT_TRUE(gone(w));
}

TEST_F(pet_choice_popups, the_choice_card_asks_then_chooses_once_and_closes_both) {
  const auto low = pickable(1, 3);
  // The list stays open beneath the card, so the test can see that dismissing the question keeps
  // both windows and confirming closes both.
  auto list_window = open_kind<pet_choice>(popup_enums::POPUP_PET_CHOICE, 5);
  auto card = open_kind<pet_card_choice>(popup_enums::POPUP_PET_CARD_CHOICE, static_cast<int>(low.front()));
  ASSERT_FALSE(gone(card));
  // The name is searched for together with its quotes, so a bare name in the line does not pass.
  EXPECT_NE(card->txt_name()->text().find("'" + pet_manager::getInstance().get_data(low.front())->name() + "'"),
            std::string::npos)
      << "the brief card's name line: the job and the quoted name";
  EXPECT_EQ(card->btn_choose()->text(), "용병 소환");
  EXPECT_TRUE(capture("pet_card_choice.png"));
  // The brief card with its stat panel: the pet as the ticket gives it.
  ASSERT_TRUE(card->card() && card->card()->btn_stat());
  EXPECT_FALSE(card->card()->abilities() == nullptr);
  tap(*card->card()->btn_stat());
  run(700);
  ASSERT_TRUE(card->stat_panel());
  EXPECT_TRUE(card->stat_panel()->visible());
  EXPECT_TRUE(capture("pet_card_choice_stat.png"));
  // The same button hides the panel again.
  tap(*card->card()->btn_stat());
  run(700);
  EXPECT_FALSE(card->stat_panel()->visible());
  // Dismissed: nothing chosen, both windows stay.
  tap(*card->btn_choose());
  run(700);
  ASSERT_FALSE(gone(question()));
  EXPECT_NE(question()->txt_desc()->text().find("33FF00"), std::string::npos);
  // Closing the question must leave the card usable, because the same button is tapped again below
  // for the confirmed run.
  tap(*question()->btn_close());
  run(700);
  EXPECT_TRUE(chosen_.empty());
  EXPECT_FALSE(gone(card));
  EXPECT_FALSE(gone(list_window));
  // Confirmed: raised once, whatever follows.
  tap(*card->btn_choose());
  run(700);
  tap(*question()->btn_action());
  run(700);
  // Called directly, as no button is left to tap once the card has closed. The shared pointer
  // still holds the card, and a second choice must add no second event.
  card->on_choose();
  run(700);
  ASSERT_EQ(chosen_.size(), 1U);
  EXPECT_EQ(chosen_[0], std::make_pair(std::string("pet_choice"), low.front()));
  EXPECT_TRUE(gone(card));
  EXPECT_TRUE(gone(list_window));
  // A pet index without a row closes the card at once.
  show_kind(popup_enums::POPUP_PET_CARD_CHOICE, 9999);
  run(700);
  EXPECT_TRUE(gone(registered(popup_enums::POPUP_PET_CARD_CHOICE)));
}

TEST_F(pet_choice_popups, the_trade_list_keeps_five_star_pets_of_the_chosen_range) {
  const auto low = pickable(1, 3);
  const auto high = pickable(4, 5);
  ASSERT_GE(low.size(), 3U);
  ASSERT_GE(high.size(), 2U);
  own(low[0], 5);
  own(low[1], 5);  // grown to five stars, still of the low range
  own(low[2], 4);  // below five stars: never listed
  own(high[0], 5);
  own(high[1], 5);
  struct row {
    int slot;
    int selected;
    std::vector<int32_t> pets;
  };
  // With no pet selected (-1) both ranges are offered. Once one is selected, the list keeps to
  // that pet's range and leaves the pet itself out: low[0] leaves low[1], since low[2] has only
  // four stars, and high[1] leaves high[0].
  const row rows[] = {
      {0, -1, {low[0], low[1], high[0], high[1]}},
      {1, low[0], {low[1]}},
      {1, high[1], {high[0]}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.selected);
    auto w =
        open_kind<pet_choice_for_trade>(popup_enums::POPUP_PET_CHOICE_FOR_TRADE,
                                        nlohmann::json{{"select_slot", r.slot}, {"selected_pet_index", r.selected}});
    ASSERT_FALSE(gone(w));
    EXPECT_EQ(sorted(w->panel()->grid()->pets()), sorted(r.pets));
    EXPECT_EQ(w->panel()->txt_title()->text(), r.slot == 0 ? "첫 번째 용병 선택" : "두 번째 용병 선택")
        << "named after the slot it fills";
    EXPECT_TRUE(gone(question()));
    if (r.slot == 0) {
      EXPECT_TRUE(capture("pet_choice_for_trade.png"));
    }
    popup_manager::getInstance().hide(popup_enums::POPUP_PET_CHOICE_FOR_TRADE);
    run(700);
  }
  EXPECT_EQ(pet_manager::getInstance().temp_pick_type(), -1) << "the trade list leaves the ticket alone";

  auto list_window = open_kind<pet_choice_for_trade>(popup_enums::POPUP_PET_CHOICE_FOR_TRADE,
                                                     nlohmann::json{{"select_slot", 0}, {"selected_pet_index", -1}});
  auto card =
      open_kind<pet_card_choice_for_trade>(popup_enums::POPUP_PET_CARD_CHOICE_FOR_TRADE, static_cast<int>(high[0]));
  EXPECT_EQ(card->btn_choose()->text(), "용병 선택");
  tap(*card->btn_choose());
  // Straight after the tap, with no frames run between, so the card itself has to refuse the
  // second choice before it has had time to close.
  card->on_choose();
  run(700);
  ASSERT_EQ(chosen_.size(), 1U) << "no question, and only once";
  EXPECT_EQ(chosen_[0], std::make_pair(std::string("pet_choice_for_trade"), high[0]));
  EXPECT_TRUE(gone(card));
  EXPECT_TRUE(gone(list_window));
}

}  // namespace
