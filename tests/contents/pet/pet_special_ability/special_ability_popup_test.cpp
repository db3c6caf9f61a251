// The pet special ability popup: lines reached by the owned pet's level and
// reinforcement level, the reinforcement group closing up under an empty level group,
// the entry's own level printed with separators, and the refusals.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/pet/pet_special_ability/pet_special_ability.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"
#include "ui/common/special_ability/ability_group.h"
#include "ui/common/special_ability/ability_item.h"

namespace {

using vesk::common_lib::popup::popup_enums;
using vesk::contents::pet::pet_special_ability::pet_special_ability;
using vesk::obj::pet::logic::pet_manager;
using vesk::obj::pet::logic::info::pet_info_manager;
using special_ability_group = vesk::ui::common::special_ability::ability_group;

// Pet 3's table row: level entries at 100 and 300, reinforcement entries at 100, 300,
// 500, 700 and 900. Pet 13 has no row of its own; the tests lend it one.
constexpr int PET_TABLE = 3;
constexpr int PET_LENT = 13;

// Opens the popup for a chosen pet and compares every line slot of both ability groups with an
// expected list. Ownership and levels are set on the pet's record before opening.
class special_ability_popup : public vesk::popups_test::popups_fixture {
 protected:
  void SetUp() override {
    popups_fixture::SetUp();
    (void)pet_info_manager::getInstance().reset();
  }
  // The lent row sits in the shared pet data and would outlive the test, so an empty object is
  // loaded over it before the base fixture goes down.
  void TearDown() override {
    (void)pet_manager::getInstance().get_data(PET_LENT)->load_special_ability(nlohmann::json::object());
    popups_fixture::TearDown();
  }
  std::shared_ptr<pet_special_ability> open(int in_pet) {
    return open_kind<pet_special_ability>(popup_enums::POPUP_PET_SPECIAL_ABILITY, in_pet);
  }
  // The colour and the check mark are compared only when shown is true.
  struct line {
    bool shown;
    uint32_t color;
    bool check;
  };
  // Goes over all COUNT slots, not just the listed ones, so slots past the end of in_lines must be
  // hidden; an empty list means a group without any visible line. A failed ASSERT ends this
  // helper, not the test.
  static void expect_lines(const special_ability_group& in_group, const std::vector<line>& in_lines) {
    for (int i = 0; i < special_ability_group::COUNT; ++i) {
      SCOPED_TRACE(i);
      const auto* item = in_group.get_item(i);
      // The size is tested first, so a short list is never read past its end.
      const bool shown = i < static_cast<int>(in_lines.size()) && in_lines[i].shown;
      ASSERT_EQ(item->visible(), shown);
      if (!shown) continue;
      EXPECT_EQ(item->txt()->color(), in_lines[i].color);
      EXPECT_EQ(item->img_check()->visible(), in_lines[i].check);
    }
  }
};

TEST_F(special_ability_popup, lines_are_reached_by_the_owned_pets_levels) {
  auto* pet = pet_info_manager::getInstance().add_item(PET_TABLE, false);
  ASSERT_NE(pet, nullptr);
  // Level 150 reaches the entry at 100 but not the one at 300.
  pet->set_level(150);
  // Exactly 500, to show that the bound is inclusive: 100, 300 and 500 are reached, 700 and 900
  // stay grey.
  pet->set_reinforcement_lv(500);
  auto w = open(PET_TABLE);
  ASSERT_FALSE(gone(w));
  const std::string name = pet_manager::getInstance().get_name(PET_TABLE);
  EXPECT_EQ(w->txt_title()->text(), "'" + name + "'의 특수 능력");
  constexpr uint32_t gold = pet_special_ability::COLOR_LEVEL, cyan = pet_special_ability::COLOR_REINFORCEMENT,
                     grey = 0x999999;
  expect_lines(*w->level_group(), {{true, gold, true}, {true, grey, false}});
  expect_lines(*w->reinforcement_group(),
               {{true, cyan, true}, {true, cyan, true}, {true, cyan, true}, {true, grey, false}, {true, grey, false}});
  // The entry's level is printed, not the pet's.
  EXPECT_EQ(w->level_group()->get_item(1)->txt()->text().rfind("- 레벨 300 : ", 0), 0U)
      << w->level_group()->get_item(1)->txt()->text();
  EXPECT_EQ(w->reinforcement_group()->get_item(4)->txt()->text().rfind("- 강화 레벨 900 : ", 0), 0U);
  // The second group starts where the first one's text ends, so its place follows from the height
  // of the level lines.
  EXPECT_FLOAT_EQ(w->reinforcement_group()->y(), w->level_group()->y() + w->level_group()->text_height());
  // Without this, the position check above would also pass with a height of 0, which is the case
  // of the next test.
  EXPECT_GT(w->level_group()->text_height(), 0);
  EXPECT_TRUE(capture("pet_special_ability.png"));
}

TEST_F(special_ability_popup, an_empty_level_list_leaves_its_place_to_the_reinforcement_list) {
  // Only reinforcement keys are given, so the level group has nothing to list. The entry's level
  // of 1000 has four digits, enough to need the separator looked for below.
  ASSERT_TRUE(pet_manager::getInstance().get_data(PET_LENT)->load_special_ability(nlohmann::json{
      {"r_ab1_i", 188}, {"r_ab1_r", 0.1}, {"r_ab1_p", 1}, {"r_ab1_d", -1}, {"r_ab1_c", -1}, {"r_ab1_l", 1000}}));
  auto w = open(PET_LENT);  // not owned: nothing is reached
  ASSERT_FALSE(gone(w));
  expect_lines(*w->level_group(), {});
  EXPECT_EQ(w->level_group()->text_height(), 0);
  // The same rule as with a filled group, now with a height of 0: both groups start at the same y.
  EXPECT_FLOAT_EQ(w->reinforcement_group()->y(), w->level_group()->y());
  expect_lines(*w->reinforcement_group(), {{true, 0x999999, false}});
  EXPECT_NE(w->reinforcement_group()->get_item(0)->txt()->text().find(" 1,000 : "), std::string::npos);
}

// Tries an index below the range and one far above it; neither may leave a popup behind.
TEST_F(special_ability_popup, a_pet_without_a_record_closes_it_at_once) {
  for (int pet : {-1, 9999}) {
    // Both turns run the same lines, so the trace tells which pet failed.
    SCOPED_TRACE(pet);
    show_kind(popup_enums::POPUP_PET_SPECIAL_ABILITY, pet);
    run(700);
    EXPECT_TRUE(gone(registered(popup_enums::POPUP_PET_SPECIAL_ABILITY)));
  }
}

}  // namespace
