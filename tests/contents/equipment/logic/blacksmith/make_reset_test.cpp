// Crafting from a recipe and option reset: both refuse offline, test everything (the second
// unique item, the item's record and stats included) before they take the price, and on
// success pay, change the items, count or announce and upload.
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "contents/equipment/logic/blacksmith/blacksmith_fixture.h"
#include "contents/equipment/logic/deck_data/equipment_deck_data.h"
#include "contents/equipment/logic/deck_data/local_data.h"
#include "logic/lang/lang_manager.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/material_service.h"
#include "platform/core/event_dispatcher.h"
#include "support/test_tables.h"

namespace {

using nlohmann::json;

// Tests the two forge jobs that need a server session and a payment. Except in the offline test,
// go_online() comes first; then the price is put in hand, the forge is called, and the wallet,
// stores, inventory, missions and messages are compared. A refusal has to leave the holdings as
// they were, so most refusal cases hold the full price and fail for one other reason. The recipes
// come from the shared local_data table, which one test replaces with a row of its own.
constexpr int RECIPE_A = 2;    // crafts item 45 (grade A) for 300 rubies
constexpr int RECIPE_SET = 0;  // crafts item 186 (grade SET)
// Resets of this item are refused with a toast of their own, EQUIPMENT_RESET_FAIL_WOOD.
constexpr int WOOD_SHIELD = 113;

class make_reset : public vesk::test::blacksmith_fixture {
 protected:
  void SetUp() override {
    blacksmith_fixture::SetUp();
    resets = std::make_unique<vesk::platform::listener_handle>(vesk::platform::listen(
        forge(), "reset_option_complete", [this](const vesk::platform::common_event&) { ++reset_count; }));
    // The base fixture records the text, confirmation and notice popups but gives on_show no
    // handler, so it is accepted here.
    vesk::test::fake<vesk::test::fake_popup>().on_show = [](int, const json&) { return true; };
  }
  void TearDown() override {
    resets.reset();
    blacksmith_fixture::TearDown();
  }
  // What the recipe asks for, in the player's hands.
  static void hold_price_of(int in_recipe) {
    // Reads the price from the recipe table, so the tests follow the table. The amounts are added
    // to what is already held: two calls give twice the price. A failed ASSERT leaves this helper
    // only, and the test itself goes on.
    const auto recipe =
        vesk::contents::equipment::logic::deck_data::local_data::getInstance().get_data_using_index(in_recipe);
    ASSERT_TRUE(recipe);
    ASSERT_TRUE(wallet().ruby_add(recipe->make_cost(), "test", false));
    for (const auto& line : recipe->ingredient_vec())
      ASSERT_TRUE(stones().take_item(static_cast<int>(line.type), static_cast<int>(line.count), false));
    for (const auto& line : recipe->boss_material_vec())
      ASSERT_TRUE(vesk::logic::services::materials().take_item(static_cast<int>(line.type),
                                                               static_cast<int>(line.count), false));
  }
  int reset_count = 0;
  std::unique_ptr<vesk::platform::listener_handle> resets;
};

TEST_F(make_reset, offline_both_refuse_and_take_nothing) {
  hold_price_of(RECIPE_A);
  ASSERT_TRUE(wallet().blood_tear_add(5000, "test", false));
  const int index = add(C_ITEM);
  // Everything either job costs is in hand, 300 rubies with the ingredients and 5,000 blood tears,
  // so the missing session is the only reason left to refuse.
  EXPECT_FALSE(forge().make(RECIPE_A));
  EXPECT_FALSE(forge().reset_option(1, index));
  EXPECT_DOUBLE_EQ(wallet().ruby(), 300);
  EXPECT_DOUBLE_EQ(wallet().blood_tear(), 5000);
  EXPECT_EQ(inventory().total_size(), 1);
  EXPECT_EQ(reset_count, 0);
}

TEST_F(make_reset, a_craft_pays_everything_and_adds_a_new_item) {
  go_online();
  hold_price_of(RECIPE_A);
  ASSERT_TRUE(forge().has_enough_cost_for_make(
      vesk::contents::equipment::logic::deck_data::local_data::getInstance().get_data_using_index(RECIPE_A).get()));
  ASSERT_TRUE(forge().make(RECIPE_A));
  // Exactly the price was held, so zero rubies and four empty ingredient types show that all of it
  // was taken, once.
  EXPECT_DOUBLE_EQ(wallet().ruby(), 0);
  for (int type = 0; type < 4; ++type) EXPECT_EQ(stones().get_count(type), 0) << type;
  EXPECT_EQ(inventory().total_size(), 1);
  ASSERT_TRUE(inventory().get_info_using_equipment_index(45));
  EXPECT_EQ(mission(33), 1);
  EXPECT_EQ(mission(34), 1) << "an A product";

  // mission() adds up all recorded entries, so the first craft has to be forgotten before the
  // second is counted.
  missions.clear();
  hold_price_of(RECIPE_SET);
  ASSERT_TRUE(forge().make(RECIPE_SET));
  EXPECT_EQ(mission(33), 1);
  EXPECT_EQ(mission(34), 0) << "a SET product counts only the craft";
}

// The rubies, the ingredients, the materials and the item used to be stored in three to
// five commits: a crash between them kept the price without the item.
TEST_F(make_reset, a_craft_stores_its_price_and_item_in_one_commit) {
  go_online();
  hold_price_of(RECIPE_A);
  EXPECT_EQ(commits_of([] { ASSERT_TRUE(forge().make(RECIPE_A)); }), 1);

  // A process that dies before the item reaches the file has paid nothing either: the
  // restart finds the price in hand and no new item.
  hold_price_of(RECIPE_A);
  // The restart below reads only what was stored, so the price in hand is forced into storage
  // first. Without this, the 300 rubies could be missing for a reason that has nothing to do with
  // the craft.
  for (const auto& row : vesk::logic::save_data::info::save_obj_info_manager::getInstance().items())
    if (row.instance()) (void)row.instance()->save(true);
  const int before = inventory().total_size();
  // The fast style forks at this point without running the test again, so the child has the
  // session and the price in memory.
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        vesk::platform::local_storage::getInstance().set_write_check([](const std::vector<std::string>& in_names) {
          // The child dies with code 7 at the first commit that names an equipment entry, before
          // that commit is allowed. A price written in an earlier commit would already be stored,
          // and the restart would find fewer than 300 rubies. If no such commit came, the child
          // would leave with 0 and the check would fail.
          for (const auto& name : in_names)
            if (name.find("|equipment_") != std::string::npos) _exit(7);
          return true;
        });
        (void)forge().make(RECIPE_A);
        _exit(0);
      },
      ::testing::ExitedWithCode(7), "");
  // The craft ran in the child, so the parent's memory never saw it. Singletons are reset, tables
  // loaded and the save read again, in that order, to see what the child left in storage.
  vesk::test::reset_net_singletons();
  load_tables();
  ASSERT_TRUE(boot_load());
  EXPECT_DOUBLE_EQ(wallet().ruby(), 300);
  EXPECT_EQ(inventory().total_size(), before);
}

TEST_F(make_reset, a_craft_refuses_before_paying) {
  go_online();
  // Short of ingredients: the one shortage popup; nothing paid.
  ASSERT_TRUE(wallet().ruby_add(300, "test", false));
  // The rubies suffice and the ingredients do not, so the refusal must come before the rubies are
  // touched.
  EXPECT_FALSE(forge().make(RECIPE_A));
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].second, "EQUIPMENT_MAKE_INGREDIENT_SHORTAGE");
  EXPECT_DOUBLE_EQ(wallet().ruby(), 300);

  // A second unique item is refused by the inventory: asked before the price is taken.
  json rows = json::array();
  // The only recipe now has index 0 and makes the unique ring. One ingredient and one material of
  // type 0 are added below to go with the 300 rubies.
  rows.push_back({{"i", 0},
                  {"e_i", UNIQUE_A_RING},
                  {"c_t", 4},
                  {"c_v", 150},
                  {"m_c_t", 4},
                  {"m_c_v", 300},
                  {"b_m1_i", 0},
                  {"b_m1_c", 1},
                  {"i1_i", 0},
                  {"i1_c", 1}});
  ASSERT_TRUE(::vesk::test::load_test_table(vesk::contents::equipment::logic::deck_data::local_data::getInstance(),
                                            rows.dump()));
  ASSERT_GE(add(UNIQUE_A_RING), 0);
  ASSERT_TRUE(stones().take_item(0, 1, false));
  ASSERT_TRUE(vesk::logic::services::materials().take_item(0, 1, false));
  // The whole price is in hand, so only the ring already owned can cause this refusal.
  EXPECT_FALSE(forge().make(0));
  EXPECT_DOUBLE_EQ(wallet().ruby(), 300);
  EXPECT_EQ(stones().get_count(0), 1);
  EXPECT_EQ(vesk::logic::services::materials().get_count(0), 1);
  EXPECT_EQ(inventory().total_size(), 1);
  // Neither index names a recipe in the one-row table.
  EXPECT_FALSE(forge().make(-1));
  EXPECT_FALSE(forge().make(99));
}

TEST_F(make_reset, a_reset_pays_its_goods_and_re_rolls_its_kind) {
  go_online();
  ASSERT_TRUE(wallet().blood_tear_add(7000, "test", false));
  const int index = add(C_ITEM);
  std::vector<int32_t> stat_ids;
  for (int i = 0; i < item(index)->stat_size(); ++i) stat_ids.push_back(item(index)->get_stat(i)->index());
  ASSERT_FALSE(stat_ids.empty());

  // Kind 0 costs 2,500, so 7,000 becomes 4,500; kind 1 then costs 2,000 and leaves 2,500.
  ASSERT_TRUE(forge().reset_option(0, index));
  EXPECT_DOUBLE_EQ(wallet().blood_tear(), 4500);
  std::vector<int32_t> after;
  for (int i = 0; i < item(index)->stat_size(); ++i) after.push_back(item(index)->get_stat(i)->index());
  // Compares which stats there are, not their values, since a new roll may land on the old value.
  // After kind 1 the list is not compared.
  EXPECT_EQ(after, stat_ids) << "a value reset keeps which stats the item has";
  ASSERT_TRUE(forge().reset_option(1, index));
  EXPECT_DOUBLE_EQ(wallet().blood_tear(), 2500);
  EXPECT_EQ(reset_count, 2);
}

TEST_F(make_reset, a_reset_refuses_before_paying) {
  go_online();
  ASSERT_TRUE(wallet().blood_tear_add(10000, "test", false));
  const int wood = add(WOOD_SHIELD);
  const int plain = add(C_ITEM);
  ASSERT_EQ(item(plain)->ability_size(), 0) << "the fixture wants an item without abilities";
  // An item whose stats are gone: a value re-roll cannot happen, so it must cost nothing.
  json bare = item(plain)->save();
  // Loading a saved form without this key gives an item with no stats, which the check on
  // stat_size() confirms before the refusals are tried.
  bare.erase("s");
  vesk::contents::equipment::logic::info::equipment_info copy(-1, C_ITEM);
  ASSERT_TRUE(copy.load(&bare));
  const int statless = inventory().add_item(&copy, false, false, false);
  ASSERT_GE(statless, 0);
  ASSERT_EQ(item(statless)->stat_size(), 0);

  struct row {
    int type, index;
    const char* toast;
  };
  // A null toast means a silent refusal. The plain item has no abilities, so kind 2 says
  // NO_SPECIAL, while kind 3, the item without stats and index 999 say nothing.
  for (const row& x : std::vector<row>{{0, wood, "EQUIPMENT_RESET_FAIL_WOOD"},
                                       {2, wood, "EQUIPMENT_RESET_FAIL_WOOD"},
                                       {2, plain, "EQUIPMENT_RESET_FAIL_NO_SPECIAL"},
                                       {3, plain, nullptr},
                                       {0, statless, nullptr},
                                       {0, 999, nullptr}}) {
    notices.clear();
    EXPECT_FALSE(forge().reset_option(x.type, x.index)) << x.type << "/" << x.index;
    // 10,000 covers every reset price, so none of these refusals can come from a lack of blood
    // tears.
    EXPECT_DOUBLE_EQ(wallet().blood_tear(), 10000) << x.type << "/" << x.index;
    const std::string want = x.toast ? vesk::logic::lang::lang_manager::getInstance().get_text_using_str(x.toast) : "";
    EXPECT_EQ(notices, x.toast ? std::vector<std::string>{want} : std::vector<std::string>{})
        << x.type << "/" << x.index;
  }
  EXPECT_EQ(reset_count, 0);
}

}  // namespace
