// The owned and all pet tabs: which pets the owned grid leaves out for the shown party,
// the pet guide page when none is left, the sort kinds and directions, and the all grid.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/guide/guide_installer.h"
#include "contents/guide/ui/guide_page.h"
#include "contents/pet/contents/manage/pet_have/list/item.h"
#include "contents/pet/contents/manage/pet_have/list/list.h"
#include "contents/pet/contents/manage/pet_have/pet_have.h"
#include "contents/pet/contents/manage/util_align.h"
#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "support/layout_check.h"
#include "support/popups_fixture.h"
#include "ui/common/align_btn/align_btn_pet.h"
#include "ui/common/align_btn/obj/align_data.h"
#include "ui/gpu/list/list.h"

namespace {

namespace manage = vesk::contents::pet::contents::manage;
using manage::pet_have::pet_have;
using vesk::obj::pet::logic::info::pet_info_manager;
using vesk::obj::pet::logic::party_info::pet_party_info_manager;
using vesk::ui::common::align_btn::align_btn_pet;

// The page is built straight onto the stage, without the pet window around it, and grid and sort
// control are read from it directly. Pets and parties live in singletons that outlast a test, so
// SetUp empties both before a test adds its own.
class pet_lists : public vesk::popups_test::popups_fixture {
 protected:
  void SetUp() override {
    popups_fixture::SetUp();
    (void)pet_info_manager::getInstance().reset();
    (void)pet_party_info_manager::getInstance().reset();
    vesk::contents::guide::guide_installer::install();
  }
  void TearDown() override {
    // A test that never calls open, such as sort_keys_and_ties, leaves page_ null. An opened page
    // is disposed and released before the base fixture's own teardown.
    if (page_) page_->dispose();
    page_.reset();
    popups_fixture::TearDown();
  }
  // Adds a pet, then gives it the stars and level the sort orders depend on. The ASSERT needs a
  // void function, and its failure leaves only this helper, not the calling test.
  static void own(int in_pet, int in_star, int in_lv) {
    auto* pet = pet_info_manager::getInstance().add_item(in_pet, false);
    ASSERT_NE(pet, nullptr);
    pet->set_star(in_star);
    pet->set_level(in_lv);
  }
  // Puts the page on the stage before init_etc and show. No party is handed over here: the tests
  // do that through set_info, which fills the grid.
  void open(int in_type) {
    page_ = pet_have::create(in_type, vesk::platform::placeholder::make_atlas("pet_manage"));
    page_->set_position(600, 100);
    stage_->add_child(page_);
    page_->init_etc();
    page_->show();
  }
  // Reads the pet indices in grid order, with info_index() as the number of entries, so one
  // comparison checks both which pets are listed and how they are sorted.
  std::vector<int> listed() const {
    std::vector<int> out;
    const auto rows = page_->grid();
    for (unsigned i = 0; i < rows->info_index(); ++i)
      out.push_back(
          std::dynamic_pointer_cast<manage::pet_have::list::item>(rows->get_item(static_cast<int>(i)))->pet_index());
    return out;
  }
  std::shared_ptr<pet_have> page_;
};

TEST_F(pet_lists, owned_grid_leaves_out_the_shown_partys_members_and_shows_the_guide_when_empty) {
  open(pet_have::TYPE_HAVE);
  // The value handed over is the index of the shown party; here party 0, with no pet owned yet.
  ASSERT_TRUE(page_->set_info(std::any(0)));
  EXPECT_TRUE(listed().empty());
  // The guide page is the pet guide's first page.
  const auto guide = std::dynamic_pointer_cast<vesk::contents::guide::ui::guide_page>(page_->guide_page());
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->txt_title()->text(),
            vesk::logic::lang::lang_manager::getInstance().get_text_using_str("GUIDE_PET_TITLE"));
  EXPECT_EQ(guide->txt_desc()->text(),
            vesk::logic::lang::lang_manager::getInstance().get_text_using_str("GUIDE_PET_DESC"));
  EXPECT_TRUE(guide->visible()) << "no pets at all";
  EXPECT_EQ(page_->get_enable_item(), nullptr);

  // Arguments are pet, stars, level: pet 5 has the most stars (4), then pet 8 (3), then pet 3 (2).
  own(3, 2, 10);
  own(5, 4, 1);
  own(8, 3, 5);
  auto& parties = pet_party_info_manager::getInstance();
  // party_set takes party, slot, pet: pet 5 goes into party 0 and pet 8 into party 1.
  ASSERT_TRUE(parties.party_set(0, 0, 5));
  ASSERT_TRUE(parties.party_set(1, 0, 8));
  ASSERT_TRUE(page_->set_info(std::any(0)));
  // Party 0 takes out pet 5 only, which leaves pet 8 with 3 stars ahead of pet 3 with 2.
  EXPECT_EQ(listed(), (std::vector<int>{8, 3})) << "stars, highest first; pet 8 of party 1 is still listed";
  EXPECT_FALSE(page_->guide_page()->visible());
  EXPECT_NE(page_->get_enable_item(), nullptr);
  ASSERT_TRUE(page_->set_info(std::any(-1)));
  EXPECT_EQ(listed(), std::vector<int>{3}) << "-1: a pet in any party is left out";
  // Pet 3 was the last pet outside a party; once it joins party 0, the -1 view has nothing left
  // and the guide page returns.
  ASSERT_TRUE(parties.party_set(0, 1, 3));
  ASSERT_TRUE(page_->set_info(std::any(-1)));
  EXPECT_TRUE(listed().empty());
  EXPECT_TRUE(page_->guide_page()->visible()) << "every pet is taken";
  // An empty value carries no party index, so set_info must refuse it.
  EXPECT_FALSE(page_->set_info(std::any()));
}

// set_info is called once; after that the sort control's reset alone has to refill the grid. No
// pet is in a party, so the three stay listed and only their order changes.
TEST_F(pet_lists, sort_kind_and_direction_rebuild_the_grid) {
  own(3, 2, 10);
  own(5, 4, 1);
  own(8, 3, 5);
  open(pet_have::TYPE_HAVE);
  ASSERT_TRUE(page_->set_info(std::any(0)));
  // The order before the sort is touched is by stars, highest first: 4, 3, 2.
  EXPECT_EQ(listed(), (std::vector<int>{5, 8, 3}));
  ASSERT_TRUE(page_->align()->reset(true, 0, align_btn_pet::TYPE_LV));
  // Levels 1, 5, 10 happen to give the same order as the stars, so the reversed direction below is
  // what proves that the level is used.
  EXPECT_EQ(listed(), (std::vector<int>{5, 8, 3})) << "level, lowest first";
  ASSERT_TRUE(page_->align()->reset(true, 1, align_btn_pet::TYPE_LV));
  EXPECT_EQ(listed(), (std::vector<int>{3, 8, 5}));
  EXPECT_EQ(page_->align()->type_name_dic().size(), 6u);
}

// Calls the sort directly on a vector, which it reorders in place; no page is opened.
TEST_F(pet_lists, sort_keys_and_ties) {
  own(3, 2, 10);
  own(5, 2, 1);
  // A null info stands for a pet that is not owned. The input runs 7, 5, 3, so a sort that left
  // ties in input order would put 5 before 3 and fail.
  std::vector<manage::pet_align_data> pets = {
      {7, nullptr}, {5, pet_info_manager::getInstance().get_item(5)}, {3, pet_info_manager::getInstance().get_item(3)}};
  manage::util_align::align_pet(pets, {align_btn_pet::TYPE_HAVE, 1});
  EXPECT_EQ(pets[0].pet_index, 3) << "owned first, ties by index";
  EXPECT_EQ(pets[1].pet_index, 5);
  EXPECT_EQ(pets[2].pet_index, 7);
  // Pets 3 and 5 both have 2 stars. Pet 7 has no info to read stars from, and must not come first
  // even with the lowest first.
  manage::util_align::align_pet(pets, {align_btn_pet::TYPE_STAR, 0});
  EXPECT_EQ(pets[0].pet_index, 3) << "equal stars keep the index order";
}

TEST_F(pet_lists, all_grid_lists_the_table_and_offers_its_own_kinds) {
  own(3, 5, 10);
  open(pet_have::TYPE_ALL);
  ASSERT_TRUE(page_->set_info(std::any(0)));
  const auto all = listed();
  // The count is tied to the pet table: a pet added to or removed from it changes this number.
  EXPECT_EQ(all.size(), 64u) << "every pet but pet 50";
  // The owned page offers 6 sort kinds, this one 3.
  EXPECT_EQ(page_->align()->type_name_dic().size(), 3u);
  EXPECT_EQ(page_->guide_page(), nullptr);
  ASSERT_TRUE(page_->align()->reset(true, 1, align_btn_pet::TYPE_HAVE));
  EXPECT_EQ(listed().front(), 3) << "the owned pet first";
  run(100);
  EXPECT_EQ(vesk::test::layout_overlaps(vesk::test::layout_boxes(*page_, nullptr)), std::vector<std::string>{});
  EXPECT_TRUE(capture("pet_lists_all.png"));
}

// Without the art a tile is a plain square: it names its pet, and a tap anywhere on it
// opens the pet.
TEST_F(pet_lists, all_grid_tiles_on_stand_ins_name_their_pet_and_tell_the_page_a_tap) {
  open(pet_have::TYPE_ALL);
  ASSERT_TRUE(page_->set_info(std::any(0)));
  run(100);
  auto tile = std::dynamic_pointer_cast<manage::pet_have::list::item>(page_->grid()->get_item(0));
  ASSERT_TRUE(tile && tile->txt_name());
  const auto& pets = vesk::obj::pet::logic::pet_manager::getInstance();
  EXPECT_EQ(tile->txt_name()->text(), pets.str_name(tile->pet_index()));
  EXPECT_FALSE(tile->txt_name()->text().empty());
  ASSERT_TRUE(tile->layer());
  // Bounds are taken relative to the stage, because the page itself is shifted by (600, 100); the
  // tap then lands in the tile's centre.
  const auto b = tile->layer()->get_bounds(stage_.get());
  tap_at(b.x + b.width / 2, b.y + b.height / 2);
  // The wait matches the one the popup tests use after a tap that opens a window, so a brief
  // opened by mistake would have had time to register.
  run(700);
  EXPECT_EQ(page_->tapped().pet_index, tile->pet_index()) << "the page keeps the tile tapped";
  EXPECT_FALSE(registered(vesk::common_lib::popup::popup_enums::POPUP_PET_CARD_BRIEF))
      << "outside the pet window no join opens the brief";
}

}  // namespace
