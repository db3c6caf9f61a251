// Reinforcement of equipment: the price of a step by grade and level, the check that
// enables it, and the paid step with its refusals, the tutorial's free step, the level cap
// and what the step tells and stores.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "contents/equipment/logic/blacksmith/blacksmith_fixture.h"
#include "contents/equipment/logic/blacksmith/util_reinforcement.h"
#include "contents/equipment/logic/data/save_data_album.h"
#include "obj/hero/logic/hero_manager.h"
#include "platform/core/event_dispatcher.h"

namespace {

using vesk::contents::equipment::logic::blacksmith::reinforcement_data;
using vesk::contents::equipment::logic::blacksmith::util_reinforcement;

constexpr int TUTORIAL_ITEM = 26;  // of grade C, like C_ITEM

using lines = std::vector<std::pair<uint32_t, uint32_t>>;

lines need_lines(const reinforcement_data& in_price) {
  lines out;
  for (const auto& line : in_price.need_items) out.emplace_back(line.type, line.count);
  return out;
}

TEST(reinforcement_price, grows_linearly_with_the_target_level_per_grade) {
  struct row {
    int grade, lv;
    double cost;
    lines needs;
  };
  for (const row& x : std::vector<row>{
           {0, 1, 2000, {{0, 1}}},
           {0, 2, 14500, {{0, 6}}},
           {0, 30, 364500, {{0, 146}}},
           {1, 10, 230000, {{0, 95}, {1, 46}}},
           {2, 30, 1460000, {{0, 590}, {1, 295}, {2, 146}}},
           {3, 2, 270000, {{0, 70}, {2, 15}, {3, 6}}},
           {4, 30, 7270000, {{1, 590}, {2, 295}, {3, 146}}},
       }) {
    const auto price = util_reinforcement::make_data(x.grade, x.lv);
    ASSERT_TRUE(price) << x.grade << "@" << x.lv;
    EXPECT_EQ(price->pay_type, 3u);
    EXPECT_DOUBLE_EQ(price->cost, x.cost) << x.grade << "@" << x.lv;
    EXPECT_EQ(need_lines(*price), x.needs) << x.grade << "@" << x.lv;
  }
  for (auto [grade, lv] : std::vector<std::pair<int, int>>{{-1, 1}, {5, 1}, {0, 0}})
    EXPECT_FALSE(util_reinforcement::make_data(grade, lv)) << grade << "@" << lv;
}

TEST(reinforcement_price, refuses_need_lines_without_a_type_or_a_count) {
  reinforcement_data price{3, 2000, {}};
  EXPECT_FALSE(price.push_need_item(0, 0));
  EXPECT_FALSE(price.push_need_item(-1, 5));
  EXPECT_TRUE(price.need_items.empty());
}

class reinforcement : public vesk::test::blacksmith_fixture {};

TEST_F(reinforcement, the_check_tests_ingredients_before_the_wallet) {
  const auto price = forge().make_reinforcement_data(1, 1);  // 5,000 points, 5 D, 1 C
  EXPECT_EQ(forge().is_enable_reinforcement_using_data(std::nullopt), 1);
  EXPECT_EQ(forge().is_enable_reinforcement_using_data(reinforcement_data{3, 0, {}}), 1) << "no needs: not covered";
  EXPECT_EQ(forge().is_enable_reinforcement_using_data(price), 1) << "short of both";
  ASSERT_TRUE(stones().take_item(0, 5, false));
  EXPECT_EQ(forge().is_enable_reinforcement_using_data(price), 1) << "no C";
  ASSERT_TRUE(stones().take_item(1, 1, false));
  EXPECT_EQ(forge().is_enable_reinforcement_using_data(price), 2);
  ASSERT_TRUE(wallet().rebirth_point_add(5000, "test", false));
  EXPECT_EQ(forge().is_enable_reinforcement_using_data(price), 0);
}

TEST_F(reinforcement, a_paid_step_spends_the_price_and_tells_the_screens) {
  const int index = add(A_ITEM);
  ASSERT_GE(index, 0);
  ASSERT_TRUE(wallet().rebirth_point_add(20000, "test", false));
  for (auto [type, count] : lines{{0, 20}, {2, 5}, {3, 1}, {1, 7}}) ASSERT_TRUE(stones().take_item(type, count, false));
  std::vector<int> refreshed;
  auto heard = vesk::platform::listen(facade(), "refresh_item", [&](const vesk::platform::common_event& in_event) {
    if (const auto* value = in_event.get<int32_t>()) refreshed.push_back(*value);
  });

  // The price, the ingredients and the level in one commit, not one each.
  EXPECT_EQ(commits_of([&] { ASSERT_TRUE(forge().reinforcement(item(index).get())); }), 1);
  EXPECT_EQ(level(index), 1);
  EXPECT_DOUBLE_EQ(wallet().rebirth_point(), 0);
  for (auto [type, left] : lines{{0, 0}, {1, 7}, {2, 0}, {3, 0}}) EXPECT_EQ(stones().get_count(type), left) << type;
  EXPECT_EQ(refreshed, std::vector<int>{index});
  EXPECT_EQ(mission(31), 1);
  EXPECT_EQ(mission(32), 1) << "grade A counts its own mission";
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find("+1"), std::string::npos) << notices[0];
  EXPECT_TRUE(popups.empty());
}

TEST_F(reinforcement, refusals_change_nothing) {
  const int index = add(D_ITEM);
  // Ingredients short: the message popup, nothing paid.
  ASSERT_TRUE(wallet().rebirth_point_add(2000, "test", false));
  EXPECT_FALSE(forge().reinforcement(item(index).get()));
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0], (std::pair<int, std::string>{2, "INGREDIENT_NOT_ENOUGH"}));
  EXPECT_DOUBLE_EQ(wallet().rebirth_point(), 2000);

  // One point short: silent.
  popups.clear();
  ASSERT_TRUE(wallet().rebirth_point_sub(1, "test"));
  ASSERT_TRUE(stones().take_item(0, 1, false));
  EXPECT_EQ(forge().is_enable_reinforcement(item(index).get()), 2);
  EXPECT_FALSE(forge().reinforcement(item(index).get()));
  EXPECT_TRUE(popups.empty());
  EXPECT_EQ(stones().get_count(0), 1);
  EXPECT_EQ(level(index), 0);
  EXPECT_TRUE(missions.empty());
  EXPECT_FALSE(forge().reinforcement(nullptr));
}

TEST_F(reinforcement, no_step_goes_past_level_30_even_when_paid_for) {
  const int index = add(D_ITEM);
  item(index)->set_reinforcement_lv(30);
  ASSERT_TRUE(wallet().rebirth_point_add(1e7, "test", false));
  ASSERT_TRUE(stones().take_item(0, 1000, false));
  EXPECT_FALSE(forge().reinforcement(item(index).get()));
  EXPECT_EQ(level(index), 30);
  EXPECT_DOUBLE_EQ(wallet().rebirth_point(), 1e7);
  EXPECT_EQ(stones().get_count(0), 1000);

  item(index)->set_reinforcement_lv(29);
  EXPECT_TRUE(forge().reinforcement(item(index).get())) << "29 -> 30 is the last step";
  EXPECT_DOUBLE_EQ(wallet().rebirth_point(), 1e7 - 364500);
}

TEST_F(reinforcement, the_tutorial_item_steps_up_free_only_while_its_tutorial_runs) {
  const int index = add(TUTORIAL_ITEM);
  tutorial = 13;
  ASSERT_TRUE(forge().reinforcement(item(index).get()));
  EXPECT_EQ(level(index), 1);
  EXPECT_EQ(mission(31), 1);
  EXPECT_TRUE(notices.empty()) << "no toast while a tutorial runs";

  // Any other item, or the same item outside the tutorial, pays as grade C.
  const int other = add(C_ITEM);
  EXPECT_FALSE(forge().reinforcement(item(other).get()));
  tutorial = -1;
  EXPECT_FALSE(forge().reinforcement(item(index).get()));
  EXPECT_EQ(level(index), 1);
}

}  // namespace

namespace {

TEST_F(reinforcement, an_album_item_steps_up_and_is_stored_with_the_album) {
  const int index = add(D_ITEM);
  ASSERT_GE(album().add_item(item(index).get(), false, false), 0);
  ASSERT_TRUE(inventory().remove_item(index, true));
  const auto placed = album().get_info_using_equipment_index(D_ITEM);
  ASSERT_TRUE(placed);
  ASSERT_TRUE(wallet().rebirth_point_add(2000, "test", false));
  ASSERT_TRUE(stones().take_item(0, 1, false));
  ASSERT_TRUE(forge().reinforcement(placed.get()));
  EXPECT_EQ(placed->reinforcement_lv(), 1);
  const auto stored = stored_group(vesk::contents::equipment::logic::data::save_data_album::DATA_NAME);
  ASSERT_TRUE(stored.is_object());
  EXPECT_EQ(stored["i"]["0"]["l"], 1);
}

}  // namespace

namespace {

TEST_F(reinforcement, the_heroine_hears_of_a_step_only_on_an_item_she_wears_now) {
  const int worn = add(D_ITEM);
  const int spare = add(D_ITEM);
  ASSERT_EQ(sets().equip_equipment(-1, 0, worn, -1), 0);
  ASSERT_TRUE(wallet().rebirth_point_add(4000, "test", false));
  ASSERT_TRUE(stones().take_item(0, 2, false));
  int heard = 0;
  auto listener = vesk::platform::listen(vesk::obj::hero::logic::hero_manager::getInstance(), "event_refresh",
                                         [&](const vesk::platform::common_event&) { ++heard; });
  ASSERT_TRUE(forge().reinforcement(item(spare).get()));
  EXPECT_EQ(heard, 0);
  ASSERT_TRUE(forge().reinforcement(item(worn).get()));
  EXPECT_EQ(heard, 1);
}

}  // namespace
