// The pet party panel: party tabs and the current-party button, the stat totals, the
// slots in normal mode (they open the card) and member-change placement.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/pet/contents/party/party.h"
#include "contents/pet/contents/party/pet/party_pet.h"
#include "contents/pet/contents/party/pet/party_pet_item.h"
#include "contents/pet/contents/party/stat/stat_group.h"
#include "contents/pet/contents/party/stat/stat_item.h"
#include "contents/pet/contents/party/tab/tab_list.h"
#include "contents/pet/pet_card/pet_card.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/unit/stat/stat_enum.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"
#include "ui/common/pic/pic_pet.h"
#include "ui/common/star_group.h"
#include "ui/util/gpu/text_button.h"

namespace {

namespace party_ns = vesk::contents::pet::contents::party;
using vesk::common_lib::popup::popup_enums;
using vesk::obj::pet::logic::info::pet_info_manager;
using vesk::obj::pet::logic::party_info::pet_party_info_manager;
using vesk::obj::unit::stat::stat_enum;

// Puts the party panel straight on the stage, in no popup window, and drives it through its tabs,
// slots and the member-change event. Checks compare what the slots show with the party records,
// and the inventory refresh events are collected to see which party each one announced.
class pet_party_panel : public vesk::popups_test::popups_fixture {
 protected:
  void SetUp() override {
    popups_fixture::SetUp();
    (void)pet_info_manager::getInstance().reset();
    (void)pet_party_info_manager::getInstance().reset();
    for (int pet : {0, 1, 2, 3}) ASSERT_NE(pet_info_manager::getInstance().add_item(pet, false), nullptr);
    panel_ = party_ns::party::create(vesk::platform::placeholder::make_atlas("pet_manage"));
    panel_->set_position(40, 60);
    stage_->add_child(panel_);
    // Keeps the party index of each inventory refresh in order, so tests can check the whole
    // history or just the latest entry.
    inven_ = vesk::platform::listen(*panel_, party_ns::party::EVENT_REFRESH_INVEN, [this](const auto& in_e) {
      if (const auto* p = in_e.template get<int32_t>()) inven_parties_.push_back(*p);
    });
  }
  // The listener goes first, since its callback captures this fixture and is attached to the
  // panel; the panel is then disposed before the base fixture takes down its own state.
  void TearDown() override {
    inven_ = {};
    panel_->dispose();
    panel_.reset();
    popups_fixture::TearDown();
  }
  // Searches depth first for an exact match. A hidden child is skipped with its whole subtree, so
  // text inside a hidden box does not count as shown; the visibility of the starting node itself
  // is not checked.
  static bool shows_text(const vesk::platform::display_object_container& in_node, const std::string& in_text) {
    for (const auto& child : in_node.children()) {
      if (!child->visible()) continue;
      if (auto txt = std::dynamic_pointer_cast<vesk::platform::text_field>(child); txt && txt->text() == in_text)
        return true;
      if (auto box = std::dynamic_pointer_cast<vesk::platform::display_object_container>(child);
          box && shows_text(*box, in_text))
        return true;
    }
    return false;
  }
  static pet_party_info_manager& parties() { return pet_party_info_manager::getInstance(); }
  // Reads the record, not the display. An out-of-range slot throws through at() instead of reading
  // past the end.
  int slot_pet(int in_party, int in_slot) const { return parties().get_party_data(in_party)->at(in_slot); }
  void select_tab(int in_party) { (void)panel_->tab_list()->select(panel_->tab_list()->get_item(in_party), true); }
  party_ns::pet::party_pet_item& slot(int in_index) const { return *panel_->get_party_pet_item(in_index); }
  bool arrows_shown() const {
    for (int i = 0; i < party_ns::pet::party_pet::COUNT; ++i)
      if (!slot(i).img_arrow()->visible()) return false;
    return true;
  }

  std::shared_ptr<party_ns::party> panel_;
  vesk::platform::listener_handle inven_;
  std::vector<int32_t> inven_parties_;
};

TEST_F(pet_party_panel, tabs_select_parties_and_the_button_makes_one_current) {
  // Until a tab is chosen the selected party is -1 and a refresh is refused; reset_tab has to come
  // first in each test that works with a party.
  EXPECT_EQ(panel_->select_party_index(), -1);
  EXPECT_FALSE(panel_->refresh(0)) << "no tab selected yet";
  ASSERT_TRUE(panel_->reset_tab());
  EXPECT_EQ(panel_->select_party_index(), 0);
  EXPECT_EQ(inven_parties_, std::vector<int32_t>{0});
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(slot(i).pet_index(), -1);
    EXPECT_TRUE(slot(i).txt_order()->visible());
    EXPECT_EQ(slot(i).txt_order()->text(), std::to_string(i + 1));
  }
  for (int32_t stat : {stat_enum::INDEX_ATTACK, stat_enum::INDEX_HP, stat_enum::INDEX_DPS})
    EXPECT_EQ(panel_->stat_group()->get_item(stat)->txt_value()->text(), "0") << stat;
  EXPECT_FALSE(panel_->btn_select()->visible()) << "party 0 is current";
  EXPECT_TRUE(capture("pet_party_panel.png"));

  select_tab(1);
  EXPECT_EQ(inven_parties_.back(), 1);
  EXPECT_TRUE(panel_->btn_select()->visible());
  EXPECT_FALSE(panel_->refresh(2)) << "party 2 is not the selected tab";
  // Makes the selected tab's party current in the record. The button is checked after the refresh
  // that follows, which hides it because party 1 is now both shown and current.
  panel_->select_current();
  EXPECT_EQ(parties().current_party_index(), 1);
  ASSERT_TRUE(panel_->refresh(1));
  EXPECT_FALSE(panel_->btn_select()->visible());
  ASSERT_TRUE(panel_->reset_tab());
  EXPECT_EQ(panel_->select_party_index(), 1) << "the popup reopens on the current party";
}

// Runs one panel through successive placements, each building on the party left by the one before,
// so the order of the steps matters.
TEST_F(pet_party_panel, member_change_places_the_waiting_pet_in_the_slot_tapped) {
  ASSERT_TRUE(panel_->reset_tab());
  // The arguments are party, then pet. A party other than the shown one and a pet of -1 are both
  // refused, and neither may turn the arrows on.
  EXPECT_FALSE(panel_->set_mode_member_change(1, 0)) << "party 1 is not shown";
  EXPECT_FALSE(panel_->set_mode_member_change(0, -1));
  EXPECT_FALSE(arrows_shown());
  ASSERT_TRUE(panel_->set_mode_member_change(0, 2));
  EXPECT_TRUE(arrows_shown());
  // The mode was entered for party 0, yet the tap below fills party 1: the destination is decided
  // when the slot is tapped, not when the mode starts.
  select_tab(1);
  EXPECT_TRUE(arrows_shown()) << "the mode survives a tab switch";
  tap(slot(4));
  EXPECT_EQ(slot_pet(1, 4), 2) << "the pet goes into the party shown at the tap";
  EXPECT_EQ(panel_->party_pet()->mode(), party_ns::pet::party_pet::MODE_NORMAL);
  EXPECT_FALSE(arrows_shown());

  // A filled slot: its pet leaves the party.
  ASSERT_TRUE(panel_->set_mode_member_change(1, 3));
  // Slot 4 held pet 2 from the step before. Pet 3 takes its place, and pet 2 is then in no slot of
  // party 1.
  tap(slot(4));
  EXPECT_EQ(slot_pet(1, 4), 3);
  EXPECT_FALSE(parties().is_party(2, 1));
  // A pet already in the shown party is refused, and the mode still ends.
  ASSERT_TRUE(panel_->set_mode_member_change(1, 3));
  // Pet 3 is still in slot 4, so slot 0 stays empty at -1.
  tap(slot(0));
  EXPECT_EQ(slot_pet(1, 0), -1);
  EXPECT_EQ(panel_->party_pet()->mode(), party_ns::pet::party_pet::MODE_NORMAL);
  // A pet of another party joins this one as well.
  ASSERT_TRUE(parties().party_set(0, 0, 1));
  ASSERT_TRUE(panel_->set_mode_member_change(1, 1));
  tap(slot(1));
  EXPECT_EQ(slot_pet(1, 1), 1);
  EXPECT_TRUE(parties().is_party(1, 0));
  // A filled slot shows its pet's name and stars inside the tile.
  const auto& pic = slot(1).pic();
  (void)panel_->refresh(1);
  ASSERT_EQ(slot(1).pet_index(), 1);
  ASSERT_TRUE(pic->txt_name() && pic->stars());
  EXPECT_TRUE(pic->txt_name()->visible());
  // Both bounds are measured in the slot's own coordinates, so the panel's position on the stage
  // plays no part. For a tile at y 0 and 100 high, the stars must start at 50 or lower down and
  // end by 100.5, the half unit allowing for rounding.
  const auto tile = slot(1).get_bounds(&slot(1)), row = pic->stars()->get_bounds(&slot(1));
  EXPECT_GE(row.y, tile.y + tile.height / 2) << "the stars along the foot";
  EXPECT_LE(row.bottom(), tile.bottom() + 0.5);
  EXPECT_TRUE(capture("pet_party_panel_filled.png"));
}

TEST_F(pet_party_panel, the_game_event_enters_member_change_only_while_listening) {
  ASSERT_TRUE(panel_->reset_tab());
  auto send = [] {
    vesk::logic::game::game_manager::getInstance().dispatch_event(
        vesk::logic::game::game_enum::EVENT_PARTY_MEMBER_CHANGE_SELECT,
        nlohmann::json{{"dungeon_index", 20}, {"party_index", 0}, {"pet_index", 3}});
  };
  // The same event is sent twice, hidden and then shown. It names party 0, the tab selected above,
  // so the panel's visibility is the one thing that differs between the two outcomes.
  panel_->hide();
  send();
  EXPECT_EQ(panel_->party_pet()->mode(), party_ns::pet::party_pet::MODE_NORMAL);
  panel_->show();
  send();
  EXPECT_EQ(panel_->party_pet()->mode(), party_ns::pet::party_pet::MODE_MEMBER_CHANGE);
  EXPECT_EQ(panel_->party_pet()->change_dest_pet_index(), 3);
}

TEST_F(pet_party_panel, a_normal_tap_on_an_empty_slot_says_how_it_is_filled) {
  // Filled before the tab is selected, so the panel already shows pet 1 in slot 2 when it is first
  // drawn. That leaves slot 2 as the one filled slot, which the pointer comparison below relies
  // on.
  ASSERT_TRUE(parties().party_set(0, 2, 1));
  ASSERT_TRUE(panel_->reset_tab());
  EXPECT_EQ(panel_->get_enable_party_pet_item(), &slot(2));
  tap(slot(0));
  run(700);
  EXPECT_TRUE(gone(registered(popup_enums::POPUP_PET_CARD))) << "an empty slot opens no card";
  EXPECT_TRUE(
      shows_text(*stage_, vesk::logic::lang::lang_manager::getInstance().get_text_using_str("PARTY_SLOT_EMPTY_TAP")))
      << "it says how it is filled";
  // With no pet window around the panel the tap opens no card, so the remembered argument is the
  // evidence that the tap on the filled slot was taken.
  tap(slot(2));
  run(700);
  EXPECT_TRUE(gone(registered(popup_enums::POPUP_PET_CARD))) << "outside the pet window no join opens the card";
  EXPECT_TRUE(panel_->party_pet()->tapped_card_arg().has_value()) << "the slots keep the filled slot tapped";
}

}  // namespace
