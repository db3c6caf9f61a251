// The pet level-up page: its level text, the single level-up, the batch the gold in hand
// pays for and that batch going away when the card shows another pet.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contents/pet/contents/growth/levelup/levelup.h"
#include "contents/pet/contents/growth/obj/btn_level_up.h"
#include "contents/pet/contents/growth/obj/btn_level_up_multi.h"
#include "contents/pet/contents/growth/pet_screen_fixture.h"
#include "contents/pet/contents/growth/worn_equipment_fakes.h"
#include "logic/formula/formula_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/equipment_service.h"
#include "logic/services/registry.h"
#include "logic/services/ring_pet_service.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/info/pet_equipment_ring_pet_info.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/ui/stat_lv_up/stat_group.h"
#include "obj/unit/info/pet_equipment_info.h"
#include "platform/core/clock.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"

namespace {

namespace growth = vesk::contents::pet::contents::growth;
using growth::levelup::levelup;
using vesk::obj::pet::logic::info::pet_info_manager;

// Checks the level-up page against the cost formula, the wallet and the pet's stored level. A test
// first makes a pet with own, adds gold, hands the pet to the page with fill and then calls the
// page's handlers directly, without a tap. The order matters, because the page refuses a pet that
// is not owned. find_offer is tested alone first, and its result then serves as the expected batch
// in the page test.
class levelup_page : public pet_screen_test::pet_screen {
 protected:
  void SetUp() override {
    pet_screen::SetUp();
    page_ = levelup::create(atlas_);
    page_->set_position(100, 200);
    stage_->add_child(page_);
    page_->show();
  }
  void TearDown() override {
    page_->dispose();
    pet_screen::TearDown();
  }
  // The reference is to the manager's own pet, so a change made through it shows at the page's
  // next fill.
  static vesk::obj::pet::logic::info::pet_info& own(int in_pet, int in_star, int in_level) {
    auto* pet = pet_info_manager::getInstance().add_item(in_pet, false);
    EXPECT_NE(pet, nullptr);
    pet->set_star(in_star);
    pet->set_level(in_level);
    return *pet;
  }
  // The last value chooses the loadout for the stat preview: 20 gives the normal one, while the
  // preview test passes 34 for the PvP one.
  bool fill(int in_pet) { return page_->set_info(growth::page_info{in_pet, false, 20}); }
  static vesk::logic::user::user_data& wallet() { return vesk::logic::user::user_data::getInstance(); }
  std::string level_text() const { return page_->txt_level()->text(); }

  std::shared_ptr<levelup> page_;
};

TEST(levelup_offer, prices_and_the_batch_the_gold_pays_for) {
  auto& formula = vesk::logic::formula::formula_manager::getInstance();
  // Each star adds 15 to the first level's price: 70 + 15 * (star - 1), so star 3 pays 100.
  const std::pair<int, double> first_level[] = {{1, 70}, {2, 85}, {3, 100}, {4, 115}, {5, 130}};
  for (const auto& [star, cost] : first_level) EXPECT_EQ(formula.get_level_up_cost(1, star), cost) << star;
  EXPECT_EQ(formula.get_level_up_cost(10, 3), 1650);

  // The arguments are the gold, the current level, the maximum level and the star. Twelve levels
  // cost 9,555 and leave 445, which is less than the thirteenth costs.
  const auto batch = levelup::find_offer(10000, 1, 300, 1);
  EXPECT_EQ(batch.count, 12);
  EXPECT_EQ(batch.total, 9555);
  EXPECT_EQ(levelup::find_offer(9555, 1, 300, 1).count, 12) << "gold left at exactly 0 still pays";
  EXPECT_EQ(levelup::find_offer(9554, 1, 300, 1).count, 11);
  // One less than the 70 that the first level costs.
  EXPECT_EQ(levelup::find_offer(69, 1, 300, 1).count, 0);
  // From level 1 to a maximum of 5 there are four steps, although the same gold paid for twelve
  // above.
  EXPECT_EQ(levelup::find_offer(10000, 1, 5, 1).count, 4) << "never past the maximum level";
  // 299 levels remain and the gold covers them, so only the limit on the batch size ends the
  // count.
  EXPECT_EQ(levelup::find_offer(1e300, 1, 300, 5).count, 100) << "at most 100 levels";
}

TEST_F(levelup_page, a_level_up_then_offers_the_batch_the_rest_of_the_gold_pays_for) {
  own(0, 1, 1);
  // 70 pays for the single level-up and leaves a round 10,000 for the batch.
  wallet().gold_add(10070, "test", true);
  ASSERT_TRUE(fill(0));
  EXPECT_NE(level_text().find("-> "), std::string::npos);
  EXPECT_NE(level_text().find("(Max300)"), std::string::npos);
  EXPECT_TRUE(page_->btn_level_up()->visible());
  EXPECT_EQ(page_->btn_level_up()->cost(), 70);
  EXPECT_FALSE(page_->btn_level_up_multi()->visible()) << "no batch before the first level-up";
  ASSERT_EQ(page_->stat_group()->row_texts().size(), 5u);

  page_->on_level_up();
  EXPECT_EQ(pet_info_manager::getInstance().get_item(0)->level(), 2);
  EXPECT_EQ(wallet().gold(), 10000);
  ASSERT_TRUE(page_->btn_level_up_multi()->visible());
  // The batch is priced from level 2 with the gold that is left, so it is not the one worked out
  // for level 1 in the offer test.
  const auto batch = levelup::find_offer(10000, 2, 300, 1);
  EXPECT_EQ(page_->btn_level_up_multi()->levelup_add_count(), batch.count);
  EXPECT_EQ(page_->btn_level_up_multi()->cost(), batch.total);

  page_->on_level_up_multi();
  EXPECT_EQ(pet_info_manager::getInstance().get_item(0)->level(), 2 + batch.count);
  EXPECT_EQ(wallet().gold(), 10000 - batch.total);
  // The batch took as many levels as the gold allowed, so what remains is below the next price and
  // a new offer would have a count of 0.
  EXPECT_FALSE(page_->btn_level_up_multi()->visible()) << "the gold left pays for no further level";
  EXPECT_TRUE(page_->btn_level_up()->visible()) << "the single price still shows";

  ASSERT_TRUE(fill(0));
  EXPECT_TRUE(save_stage("pet_levelup_page.png"));
}

TEST_F(levelup_page, the_batch_of_one_pet_is_not_offered_for_the_next) {
  own(0, 1, 1);
  own(1, 5, 1);
  wallet().gold_add(100000, "test", true);
  ASSERT_TRUE(fill(0));
  page_->on_level_up();
  ASSERT_TRUE(page_->btn_level_up_multi()->visible());
  const int32_t count = page_->btn_level_up_multi()->levelup_add_count();
  // A real batch must exist here, or the refusals below would prove nothing.
  ASSERT_GT(count, 1);

  ASSERT_TRUE(fill(1));
  EXPECT_FALSE(page_->btn_level_up_multi()->visible());
  const double gold = wallet().gold();
  // The handler is called although its button is hidden, so the page itself must have dropped the
  // batch of pet 0.
  page_->on_level_up_multi();
  EXPECT_EQ(pet_info_manager::getInstance().get_item(1)->level(), 1) << "no batch bought for the pet now shown";
  EXPECT_EQ(wallet().gold(), gold);

  // Pet 0 could still pay for a batch, but one is offered only after a new level-up.
  ASSERT_TRUE(fill(0));
  EXPECT_FALSE(page_->btn_level_up_multi()->visible()) << "coming back does not bring a stale batch back either";
}

TEST_F(levelup_page, at_the_maximum_level_and_for_pets_not_owned) {
  auto& pet = own(0, 1, 1);
  // Uses the pet's own maximum, which grows with its transcendence level, and not a fixed 300.
  pet.set_level(pet.lv_max());
  ASSERT_TRUE(fill(0));
  EXPECT_EQ(level_text().find("->"), std::string::npos);
  EXPECT_NE(level_text().find("(Max" + std::to_string(pet.lv_max()) + ")"), std::string::npos);
  EXPECT_FALSE(page_->btn_level_up()->visible());
  // Taken before the refused fills, to show that a fill returning false leaves the earlier pet's
  // text in place.
  const std::string before = level_text();
  EXPECT_FALSE(fill(2)) << "not owned";
  EXPECT_FALSE(fill(-1));
  EXPECT_EQ(level_text(), before) << "the page keeps what it showed";
  // An empty any holds no page_info. It must be refused with false, not with an exception.
  EXPECT_FALSE(page_->set_info(std::any()));

  // Without the gold for one level the tap does nothing.
  own(3, 1, 1);
  ASSERT_TRUE(fill(3));
  // This test adds no gold, and the first level costs 70 at one star.
  page_->on_level_up();
  EXPECT_EQ(pet_info_manager::getInstance().get_item(3)->level(), 1);
  EXPECT_FALSE(page_->btn_level_up_multi()->visible());
}

// The number a stat row shows now (before " -> ").
long long shown_now(const std::string& in_row) {
  // The number lies between the arrow and the last double space before it. In "Attack  1,234 ->
  // 1,250" end is 13 and start is 6, so the five characters from 8 on are "1,234". A row must hold
  // both separators.
  const auto end = in_row.find(" -> ");
  const auto start = in_row.rfind("  ", end);
  std::string digits;
  // stoll stops at the first character that is not a digit, so "1,234" would read as 1 if the
  // comma stayed.
  for (char c : in_row.substr(start + 2, end - start - 2))
    if (c != ',') digits += c;
  return std::stoll(digits);
}

TEST_F(levelup_page, the_preview_wears_the_ring_and_ring_pet_of_the_cards_loadout) {
  using vesk::logic::services::registry;
  // Both fakes are in place before the loadout is loaded and the page filled, so the preview takes
  // its stats from them.
  test_support::install_equipment_fake(std::make_shared<pet_test::worn_items>());
  registry::install<vesk::logic::services::ring_pet_service>(std::make_shared<pet_test::worn_ring_pets>());
  auto& pet = own(0, 1, 10);
  // The PvP loadout wears ring 7 and ring pet 4; the normal loadout wears nothing.
  const nlohmann::json ring = {{"3", 7}};
  const nlohmann::json ring_pet = 4;
  // Slot 3 holds inventory index 7, the pair for which the fake answers 1,000 attack.
  ASSERT_TRUE(pet.get_equipment_info(vesk::obj::pet::logic::info::pet_info::PVP_SET)->load(&ring));
  ASSERT_TRUE(pet.get_ring_pet_info(vesk::obj::pet::logic::info::pet_info::PVP_SET)->load(&ring_pet));
  ASSERT_TRUE(page_->set_info(growth::page_info{0, false, 20}));
  const auto bare = page_->stat_group()->row_texts();
  ASSERT_TRUE(page_->set_info(growth::page_info{0, false, 34}));
  const auto worn = page_->stat_group()->row_texts();
  ASSERT_EQ(bare.size(), 5u);
  ASSERT_EQ(worn.size(), 5u);
  // Numbers are compared here because the row also holds the next level's value. The sum must be
  // exact: the ring raises row 0 by 1,000 and the ring pet raises row 4 by 500.
  EXPECT_EQ(shown_now(worn[0]), shown_now(bare[0]) + 1000) << worn[0];
  EXPECT_EQ(shown_now(worn[4]), shown_now(bare[4]) + 500) << worn[4];
  for (int row : {1, 2, 3}) EXPECT_EQ(worn[row], bare[row]);
}

}  // namespace
