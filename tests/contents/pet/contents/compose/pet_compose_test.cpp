// Pet compose: the 30 card slots, the panel's compose with its refusals and its flash,
// the confirmation window and the compose tab page's counts and modes.
#include "contents/pet/contents/manage/pet_compose/pet_compose.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/pet/contents/compose/compose.h"
#include "contents/pet/contents/compose/compose_events.h"
#include "contents/pet/contents/compose/obj/action_abstract.h"
#include "contents/pet/contents/compose/obj/btn_compose.h"
#include "contents/pet/contents/compose/select/select_group.h"
#include "contents/pet/contents/compose/select/select_item.h"
#include "contents/pet/contents/pet_grid/list.h"
#include "contents/pet/pet_compose_confirm/compose_confirm_data.h"
#include "contents/pet/pet_compose_confirm/pet_compose_confirm.h"
#include "logic/game/game_manager.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_free/pet_free_info_manager.h"
#include "platform/display/button.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"
#include "ui/common/align_btn/align_btn_pet.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common/obj/common_frame_abstract.h"
#include "ui/util/gpu/text_button.h"

namespace {

namespace compose_ns = vesk::contents::pet::contents::compose;
using compose_ns::compose_events;
using vesk::common_lib::popup::popup_enums;
using vesk::contents::pet::contents::manage::pet_compose::pet_compose;
using vesk::contents::pet::pet_compose_confirm::compose_confirm_data;
using vesk::contents::pet::pet_compose_confirm::pet_compose_confirm;
using vesk::obj::pet::logic::info::pet_info_manager;
using vesk::obj::pet::logic::pet_free::pet_free_info_manager;
using vesk::ui::popup::gpu::popup_manager;

// Covers the compose panel, its confirmation window and the tab page with real pet, ticket and
// wallet data. Most tests give out cards with own(), set the rubies, fill the slots through fill()
// and then compare what is left in each store.
class pet_compose_screens : public vesk::popups_test::popups_fixture {
 protected:
  void SetUp() override {
    popups_fixture::SetUp();
    (void)pet_info_manager::getInstance().reset();
    // Pets are picked from the loaded data by star range, 1 to 3 and 4 to 5, so the tests do not
    // depend on fixed pet numbers where the stars matter.
    low_ = *vesk::obj::pet::logic::data::local_data::getInstance().get_pick_enable_index_vec_using_min_max(1, 3);
    high_ = *vesk::obj::pet::logic::data::local_data::getInstance().get_pick_enable_index_vec_using_min_max(4, 5);
    // The tests index low_[0], low_[1] and high_[0], so too few pets must stop the test here and
    // not at an out-of-range read.
    ASSERT_GE(low_.size(), 2U);
    ASSERT_FALSE(high_.empty());
    atlas_ = vesk::platform::placeholder::make_atlas("pet_manage");
    // Counting starts before any panel exists, so events sent while it is being built count as
    // well. SELECT is left out because the tests send that one themselves.
    listen_hub(compose_events::SELECT_COMPLETE);
    listen_hub(compose_events::UNSELECT);
    listen_hub(compose_events::REFRESH_LIST);
    listen_hub(compose_events::RESET);
  }
  void TearDown() override {
    // The panel is made on first use, so a test that never asked for it leaves this null.
    if (panel_) panel_->dispose();
    panel_.reset();
    popups_fixture::TearDown();
  }
  // A count of 0 is allowed and still leaves the pet owned, which the tab page test uses.
  static void own(int32_t in_pet, int32_t in_cards) {
    auto* info = pet_info_manager::getInstance().add_item(in_pet, false);
    ASSERT_NE(info, nullptr);
    info->set_card_count(in_cards);
  }
  static double rubies() { return vesk::logic::user::user_data::getInstance().ruby(); }
  // Brings the wallet to an exact amount by emptying it first and then adding. From 700 to 299 it
  // takes off 700 and adds 299; the two checks avoid calls with a zero amount.
  static void set_rubies(double in_rubies) {
    auto& wallet = vesk::logic::user::user_data::getInstance();
    if (wallet.ruby() > 0) {
      ASSERT_TRUE(wallet.ruby_sub(wallet.ruby(), "test"));
    }
    if (in_rubies > 0) {
      ASSERT_TRUE(wallet.ruby_add(in_rubies, "test", false));
    }
  }
  // The first call creates the panel, puts it on the stage and shows it in mode 0; later calls
  // return the same one. A test that sends events to the panel has to call this first, or nobody
  // is listening.
  compose_ns::compose& panel() {
    if (!panel_) {
      panel_ = compose_ns::compose::create(atlas_);
      stage_->add_child(panel_);
      panel_->show(0);
    }
    return *panel_;
  }
  // Puts cards straight into the slots, bypassing the SELECT event, so the panel is told to count
  // again once at the end. A count of 0 adds nothing, and asking for more than the free slots
  // fails the test.
  void fill(int32_t in_pet, int in_count) {
    for (int i = 0; i < in_count; ++i) ASSERT_TRUE(panel().select_group()->add(in_pet));
    panel().recount();
  }
  static bool card_message_shown() {
    auto w = std::dynamic_pointer_cast<vesk::ui::popups::common::common_popup>(
        popup_manager::getInstance().get_popup(popup_enums::POPUP_COMMON));
    // The text is compared as well, so a common popup with another message counts as false. That
    // is how the ruby refusal is told apart from the card refusal.
    return w && w->visible() && w->txt_desc()->text() == "합성에 필요한 카드가 부족합니다.";
  }

  std::vector<int32_t> low_, high_;
  std::shared_ptr<vesk::platform::texture_atlas> atlas_;
  std::shared_ptr<compose_ns::compose> panel_;
};

TEST_F(pet_compose_screens, slots_fill_in_order_and_close_up_when_one_is_tapped) {
  auto& group = *panel().select_group();
  // -1 is the mark of an empty slot, so it is not accepted as a pet.
  EXPECT_FALSE(group.add(-1));
  for (int32_t pet : {10, 11, 12, 13, 14}) ASSERT_TRUE(group.add(pet));
  EXPECT_TRUE(group.make_dic().empty()) << "only a full group counts";
  // Both places are read before the tap, since slot 2 refers to another card afterwards.
  const float first_x = group.slot(0)->x(), third_x = group.slot(2)->x();
  tap(*group.slot(2));
  const std::vector<int32_t> pets = group.pets();
  // Tapping index 2 takes out pet 12; 13 and 14 each move down one and the freed slot 4 becomes
  // -1.
  EXPECT_EQ(std::vector<int32_t>(pets.begin(), pets.begin() + 5), (std::vector<int32_t>{10, 11, 13, 14, -1}));
  EXPECT_EQ(group.select_count(), 4);
  EXPECT_FLOAT_EQ(group.slot(0)->x(), first_x);
  EXPECT_FLOAT_EQ(group.slot(2)->x(), third_x) << "the fourth card moved up into the third place";
  EXPECT_EQ(hub_count(compose_events::UNSELECT), 1);
  tap(*group.slot(4));  // empty: nothing
  EXPECT_EQ(hub_count(compose_events::UNSELECT), 1);
  // Four cards remain, so the loop adds 26 to reach 30. Only then does make_dic() give counts per
  // pet, with 26 for pet 20.
  for (int i = 4; i < compose_ns::select::select_group::COUNT; ++i) ASSERT_TRUE(group.add(20));
  EXPECT_FALSE(group.add(21)) << "full";
  EXPECT_EQ(group.make_dic().at(20), 26);
}

TEST_F(pet_compose_screens, a_list_tap_takes_a_card_until_the_slots_are_full) {
  panel();
  // std::any remembers the exact type it was given, so the pet number is cast to int32_t, the type
  // the events carry here.
  auto send = [] {
    (void)vesk::logic::game::game_manager::getInstance().dispatch_event(compose_events::SELECT,
                                                                        std::any(static_cast<int32_t>(7)));
  };
  send();
  EXPECT_EQ(panel().select_group()->select_count(), 1);
  EXPECT_EQ(hub_count(compose_events::SELECT_COMPLETE), 1);
  EXPECT_NE(panel().action(0)->txt_desc()->text().find("29"), std::string::npos) << "29 still missing";
  // One card came from the event, and 29 more fill all 30 slots.
  fill(7, 29);
  send();
  // SELECT_COMPLETE is sent only for a card that was really taken, so the list can lower its
  // counts by it.
  EXPECT_EQ(hub_count(compose_events::SELECT_COMPLETE), 1) << "full: nothing more";
  // A sort reset empties the slots and shows the mode's pair of actions.
  (void)vesk::logic::game::game_manager::getInstance().dispatch_event(compose_events::RESET, std::any(1));
  EXPECT_EQ(panel().select_group()->select_count(), 0);
  // In mode 1 actions 2 and 3 are visible, while 0 and 1 are hidden.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(panel().action(i)->visible(), i >= 2) << i;
  // Only modes 0 and 1 are used by these tests; 2 is refused with false.
  EXPECT_FALSE(panel().set_info(2));
  panel().hide();
  send();
  EXPECT_EQ(panel().select_group()->select_count(), 0) << "not listening while hidden";
}

TEST_F(pet_compose_screens, compose_refuses_without_cards_or_rubies_and_keeps_the_slots) {
  // The first pet holds more than any row needs, so its stock never causes a refusal. The second
  // holds 10, which falls short only in the row that puts 15 of it into slots.
  own(low_[0], 40);
  own(low_[1], 10);
  struct row {
    const char* name;
    int first_cards;
    int second_cards;
    double rubies;
    bool card_message;
  };
  // Each row breaks one condition. 29 cards leave a slot empty though rubies suffice; 30 cards
  // with 299 rubies miss the cost by one; 15 and 15 fill the slots, but the second pet holds only
  // 10.
  const row rows[] = {
      {"29 cards", 29, 0, 1000, true},
      {"299 rubies for 300", 30, 0, 299, false},
      {"a pet holding fewer cards than its slots", 15, 15, 1000, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    set_rubies(r.rubies);
    // Setting the mode again empties the slots of the previous row. Otherwise the 29 cards of the
    // first row would leave room for just one more and fill() would fail.
    panel().set_info(0);
    fill(low_[0], r.first_cards);
    fill(low_[1], r.second_cards);
    // The arguments are the ruby cost, the name of the operation and the ticket type whose count
    // is read below.
    EXPECT_FALSE(panel().do_compose(300, "pet_card_compose_normal_to_normal", 5));
    run(700);
    EXPECT_EQ(card_message_shown(), r.card_message);
    // A refusal has to be complete: cards, rubies, tickets and slots are all compared, so a
    // partial payment before a later check would be noticed.
    EXPECT_EQ(pet_info_manager::getInstance().get_item(low_[0])->card_count(), 40);
    EXPECT_EQ(pet_info_manager::getInstance().get_item(low_[1])->card_count(), 10);
    EXPECT_EQ(rubies(), r.rubies);
    EXPECT_EQ(pet_free_info_manager::getInstance().get_count(5), 0);
    EXPECT_EQ(panel().select_group()->select_count(), r.first_cards + r.second_cards);
    // The message is closed before the next row, or card_message_shown() could read the old one.
    popup_manager::getInstance().hide_all();
    run(700);
  }
}

TEST_F(pet_compose_screens, thirty_cards_and_the_cost_make_one_ticket_then_the_slots_empty) {
  own(low_[0], 30);
  set_rubies(1000);
  fill(low_[0], 30);
  // Payment and ticket are settled in the call itself, before any time runs: 30 - 30 = 0 cards,
  // 1000 - 300 = 700 rubies and one ticket. Only emptying the slots waits for the flash.
  ASSERT_TRUE(panel().do_compose(300, "pet_card_compose_normal_to_normal", 5));
  EXPECT_EQ(pet_info_manager::getInstance().get_item(low_[0])->card_count(), 0) << "the pet stays owned";
  EXPECT_EQ(rubies(), 700);
  EXPECT_EQ(pet_free_info_manager::getInstance().get_count(5), 1);
  EXPECT_TRUE(panel().select_group()->is_ani_ing());
  EXPECT_FALSE(panel().do_compose(300, "pet_card_compose_normal_to_normal", 5)) << "refused during the flash";
  run(500);
  // After 500 the cards are still in place; by 1100 in total the flash is over and the slots are
  // empty.
  EXPECT_EQ(panel().select_group()->select_count(), 30) << "the cards stay until the flash ends";
  run(600);
  EXPECT_FALSE(panel().select_group()->is_ani_ing());
  EXPECT_EQ(panel().select_group()->select_count(), 0);
  EXPECT_EQ(hub_count(compose_events::REFRESH_LIST), 1);
  const std::string desc = panel().action(0)->txt_desc()->text();
  // The normal mode's lower action turns 1~3 star duplicates into a 4~5 star ticket: the
  // title names the ticket, the help names the cards as the material, so the help of the
  // 4~5 star ticket does not read as if the ticket were of 1~3 star pets.
  EXPECT_EQ(panel().action(1)->txt_title()->text(), "4~5성 용병 선택권 합성");
  // rfind() with position 0 can match only at the very start, so this checks that the help begins
  // with the material line.
  EXPECT_EQ(panel().action(1)->txt_desc()->text().rfind("재료: 1~3성 용병의 중복 카드\n", 0), 0u)
      << panel().action(1)->txt_desc()->text();
  EXPECT_NE(desc.find("30장 더"), std::string::npos) << desc;
  EXPECT_NE(desc.find("(0/30)"), std::string::npos) << desc;
  // The end of the flash only clears the slots; it must not hand out a second ticket.
  EXPECT_EQ(pet_free_info_manager::getInstance().get_count(5), 1);
  run(2000);
  EXPECT_DOUBLE_EQ(panel().select_group()->bright(), 0) << "faded back";
  fill(low_[0], 7);
  EXPECT_TRUE(capture("pet_compose_panel.png"));
}

TEST_F(pet_compose_screens, the_confirmation_runs_its_yes_once_and_refuses_bad_data) {
  int runs = 0;
  // The window gets the pick type and the function to run on yes. The function counts its calls
  // through a reference, so runs has to outlive the window.
  auto w = open_kind<pet_compose_confirm>(popup_enums::POPUP_PET_COMPOSE_CONFIRM,
                                          compose_confirm_data{6, [&runs] { ++runs; }});
  ASSERT_FALSE(gone(w));
  EXPECT_EQ(w->txt_title()->text(), "4~5성 용병 선택권 합성");
  EXPECT_NE(w->txt_desc()->text().find("FF6600"), std::string::npos);
  EXPECT_TRUE(capture("pet_compose_confirm.png"));
  tap_at(5, 5);
  run(700);
  EXPECT_FALSE(gone(w)) << "a tap outside does not close it";
  tap(*w->btn_yes());
  // A second yes, called directly while the window is closing, must be ignored, so runs stays at
  // 1.
  w->on_yes();
  run(700);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(gone(w));
  // Three kinds of bad data: a negative pick type, a valid type without a function to run, and
  // type 3, which the window does not accept. In each case no window may stay open.
  for (const auto& bad : {compose_confirm_data{-1, [&runs] { ++runs; }}, compose_confirm_data{5, nullptr},
                          compose_confirm_data{3, [&runs] { ++runs; }}}) {
    show_kind(popup_enums::POPUP_PET_COMPOSE_CONFIRM, bad);
    run(700);
    EXPECT_TRUE(gone(registered(popup_enums::POPUP_PET_COMPOSE_CONFIRM))) << bad.pick_type;
  }
  // An action's confirmation argument: its yes composes through the panel. Outside the pet
  // window the action's button opens nothing.
  own(low_[0], 30);
  set_rubies(1000);
  fill(low_[0], 30);
  tap(*panel().action(0)->btn()->btn());
  run(700);
  EXPECT_TRUE(gone(registered(popup_enums::POPUP_PET_COMPOSE_CONFIRM)));
  // The tap is still remembered by the panel, although no window was opened for it.
  EXPECT_EQ(panel().tapped_action(), 0);
  // The window is opened by hand with the argument the action would have passed, which ties its
  // yes to this panel's compose.
  show_kind(popup_enums::POPUP_PET_COMPOSE_CONFIRM, panel().action(0)->confirm_arg());
  run(700);
  auto ask = std::dynamic_pointer_cast<pet_compose_confirm>(registered(popup_enums::POPUP_PET_COMPOSE_CONFIRM));
  ASSERT_TRUE(ask && !gone(ask));
  EXPECT_EQ(ask->pick_type(), 5);
  ask->on_yes();  // the panel lies over the window here
  run(100);
  EXPECT_EQ(pet_free_info_manager::getInstance().get_count(5), 1);
  EXPECT_EQ(rubies(), 700);
}

TEST_F(pet_compose_screens, the_tab_page_lists_cards_by_mode_and_follows_the_slots) {
  // One pet for each case of the filter: low_[0] has cards and fitting stars, low_[1] fits but has
  // no cards, and high_[0] has cards but too many stars for the first mode.
  own(low_[0], 3);
  own(low_[1], 0);
  own(high_[0], 2);
  auto page = pet_compose::create(atlas_);
  stage_->add_child(page);
  page->init_etc();
  page->show();
  ASSERT_TRUE(page->set_info());
  EXPECT_EQ(page->grid()->pets(), std::vector<int32_t>{low_[0]}) << "only pets with cards, of the mode's stars";
  EXPECT_EQ(page->remaining(low_[0]), 3);
  (void)vesk::logic::game::game_manager::getInstance().dispatch_event(compose_events::SELECT_COMPLETE,
                                                                      std::any(static_cast<int32_t>(low_[0])));
  // The page follows the events and not the owned count: 3 falls to 2 when a slot takes a card and
  // returns to 3 when it is given back. The pet's record is not changed by this.
  EXPECT_EQ(page->remaining(low_[0]), 2);
  (void)vesk::logic::game::game_manager::getInstance().dispatch_event(compose_events::UNSELECT,
                                                                      std::any(static_cast<int32_t>(low_[0])));
  EXPECT_EQ(page->remaining(low_[0]), 3);
  // A pet index of -1 has no card to take off and is refused.
  EXPECT_FALSE(page->sub_card_count(-1));
  using sort_kind = vesk::ui::common::align_btn::align_btn_pet;
  // Switching the sort to premium changes the page's mode to 1, lists the 4 to 5 star pet instead,
  // and sends one RESET, the event that empties a panel's slots.
  ASSERT_TRUE(page->align()->reset(true, 1, sort_kind::TYPE_PICK_PREMIUM));
  EXPECT_EQ(page->pick_type(), 1);
  EXPECT_EQ(page->grid()->pets(), std::vector<int32_t>{high_[0]});
  EXPECT_EQ(hub_count(compose_events::RESET), 1);
  // The page is local to this test, and TearDown() disposes only panel_, so it is disposed here.
  page->dispose();
}

}  // namespace
