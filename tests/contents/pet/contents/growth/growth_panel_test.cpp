// The pet growth panel: the card opens on the level-up page, a selection fills the
// chosen page with the card's pet and closes the detail panels that do not belong to it,
// and a refill keeps the selected tab.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "contents/pet/contents/growth/growth.h"
#include "contents/pet/contents/growth/levelup/levelup.h"
#include "contents/pet/contents/growth/pet_screen_fixture.h"
#include "contents/pet/contents/growth/star_up/star_up.h"
#include "contents/pet/contents/growth/tab/tab_list.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/clock.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/part_abstract.h"

namespace {

namespace growth = vesk::contents::pet::contents::growth;
using growth::tab::tab_list;
using vesk::obj::pet::logic::pet_manager;
using vesk::obj::pet::logic::info::pet_info_manager;

// Puts a growth panel on the stage and checks which page is current, which pet fills it and which
// hide events a tab selection sends. SetUp records the two hide events in hidden_ in the order
// they arrive. A test adds the pet, hands its data row over through fill, picks tabs through
// select and compares current_type and hidden_ after each step. The panel has no current page
// until the first fill, so that fill comes before any page check.
class growth_panel : public pet_screen_test::pet_screen {
 protected:
  void SetUp() override {
    pet_screen::SetUp();
    panel_ = growth::growth::create(atlas_);
    panel_->set_position(60, 300);
    stage_->add_child(panel_);
    panel_->init_etc();
    // The events arrive through the game_manager singleton, not the panel. Listening starts after
    // init_etc, so anything sent while the panel is built stays out of hidden_.
    for (const char* name : {growth::growth::EVENT_EQUIPMENT_DETAIL_HIDE, growth::growth::EVENT_RING_PET_DETAIL_HIDE})
      listeners_.push_back(vesk::platform::listen(vesk::logic::game::game_manager::getInstance(), name,
                                                  [this, name](const auto&) { hidden_.push_back(name); }));
  }
  void TearDown() override {
    // The handlers capture this and write to hidden_, so their handles go before the panel and the
    // fixture do.
    listeners_.clear();
    panel_->dispose();
    pet_screen::TearDown();
  }
  bool fill(int in_pet) {
    // row keeps the data alive for the call, because set_info gets only the raw pointer.
    auto row = pet_manager::getInstance().get_data(in_pet);
    return panel_->set_info(row.get(), false, 20);
  }
  int current_type() const { return panel_->current_part() ? panel_->current_part()->type() : -1; }
  void select(int in_type) { (void)panel_->tab_list()->select(panel_->tab_list()->get_item(in_type), true); }

  std::shared_ptr<growth::growth> panel_;
  std::vector<vesk::platform::listener_handle> listeners_;
  std::vector<std::string> hidden_;
};

TEST_F(growth_panel, first_fill_opens_the_level_up_page_and_refills_keep_the_tab) {
  pet_info_manager::getInstance().add_item(0, false)->set_level(7);
  pet_info_manager::getInstance().add_item(1, false)->set_star(5);
  EXPECT_EQ(current_type(), -1);
  EXPECT_FALSE(panel_->set_info(nullptr, false, 20));
  EXPECT_EQ(current_type(), -1) << "no pet data changes nothing";
  EXPECT_FALSE(fill(0)) << "the first fill only selects the first tab";
  EXPECT_EQ(current_type(), tab_list::TAB_LEVELUP);
  // This pointer is used again after the tab changes, so the panel must hide a page it leaves and
  // not destroy it.
  auto* page = dynamic_cast<growth::levelup::levelup*>(panel_->current_part());
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->visible());
  // The fill returned false, yet the page shows level 7: the pet reached the page through the
  // selection that the fill made.
  EXPECT_NE(page->txt_level()->text().find("Lv.7"), std::string::npos) << "filled with the card's pet";

  select(tab_list::TAB_STAR_UP);
  EXPECT_EQ(current_type(), tab_list::TAB_STAR_UP);
  EXPECT_FALSE(page->visible());
  EXPECT_TRUE(fill(1)) << "the next pet fills the selected page";
  EXPECT_EQ(current_type(), tab_list::TAB_STAR_UP);
  auto* star = dynamic_cast<growth::star_up::star_up*>(panel_->current_part());
  ASSERT_NE(star, nullptr);
  EXPECT_FALSE(star->txt_star_next()->visible()) << "pet 1 at five stars";

  select(tab_list::TAB_LEVELUP);
  EXPECT_TRUE(save_stage("pet_growth_panel.png"));
}

TEST_F(growth_panel, selections_close_the_detail_panels_of_other_pages) {
  pet_info_manager::getInstance().add_item(0, false);
  (void)fill(0);
  const std::vector<std::string> both{"equipment_detail_hide", "ring_pet_detail_hide"};
  // Opening the level-up tab through the first fill already sends both events. The vectors compare
  // in order, so the equipment event must come first.
  EXPECT_EQ(hidden_, both);
  for (int type : {tab_list::TAB_REINFORCEMENT, tab_list::TAB_STAR_UP, tab_list::TAB_TRANSCEDENCE}) {
    // Emptied for each case, so that only the events of the next selection are compared.
    hidden_.clear();
    select(type);
    EXPECT_EQ(hidden_, both) << type;
  }
  // The ring page keeps the ring's detail and closes the ring pet's; the ring-pet page
  // the other way round.
  struct row {
    int type;
    const char* closed;
  };
  for (const auto& r :
       {row{tab_list::TAB_RING, "ring_pet_detail_hide"}, row{tab_list::TAB_RING_PET, "equipment_detail_hide"}}) {
    hidden_.clear();
    select(r.type);
    EXPECT_EQ(current_type(), r.type);
    // The expected list has one entry, so a page that also closed its own panel would fail here.
    EXPECT_EQ(hidden_, std::vector<std::string>{r.closed}) << r.type;
  }
  EXPECT_NE(panel_->get_tab_item(tab_list::TAB_REINFORCEMENT), nullptr);
  // A number that belongs to no tab gives null.
  EXPECT_EQ(panel_->get_tab_item(9), nullptr);
}

}  // namespace
