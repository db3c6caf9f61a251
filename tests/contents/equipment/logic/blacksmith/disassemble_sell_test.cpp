// Disassembly and sale of equipment: yields by grade and draw, prices by grade, the items
// both forms skip, the single forms' refusals before anything changes, and that every item
// removed leaves every loadout, the PvP one included, so no later item inherits its slot.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contents/equipment/logic/blacksmith/blacksmith_fixture.h"
#include "contents/equipment/logic/blacksmith/util_disassemble.h"
#include "contents/equipment/logic/blacksmith/util_sell.h"
#include "logic/formula/formula_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/event_dispatcher.h"

namespace {

using vesk::contents::equipment::logic::blacksmith::disassemble_result_data;
using vesk::contents::equipment::logic::blacksmith::util_disassemble;
using vesk::contents::equipment::logic::blacksmith::util_sell;

// Checks breaking items into stones and selling them for gold, from the plain yield and price
// functions up to the manager's batch and single calls. Batch calls skip what they may not take
// and still return a result, while single calls refuse with an empty one. The fixture's fake
// dungeon reports the member stage, which sets every sale price, and a listener counts the
// completion events. A removed item's inventory index is handed out again, which is why the
// loadouts are checked after each removal.
constexpr int B_ITEM = 40;
// A record of grade SET. It sells at the same factor as grade A, 20, and yields stones of type 2,
// but it does not count for mission 30.
constexpr int SET_ITEM = 53;
// The stage the fake reports unless a test changes it. It has to earn gold above zero, or the
// factor checks would compare zeros.
constexpr int STAGE = 37;
// The PvP loadout is equipped with ARENA_DUNGEON as the last argument; the other loadouts used
// here pass -1.
constexpr int PVP_LOADOUT = 3;
constexpr int ARENA_DUNGEON = 34;
constexpr int PART_WEAPON = 0;

TEST(disassemble_yield, the_first_bound_above_the_draw_decides) {
  struct row {
    int grade;
    double r;
    int type, count;
  };
  // The draws sit on both sides of the bounds, and a draw equal to a bound belongs to the next
  // entry: for grade 0, 0.49 gives one stone, 0.5 gives two and 0.8 gives three. A higher draw can
  // also change the type: grade 1 gives three of type 0 at 0.89 but one of type 1 at 0.9.
  for (const row& x : std::vector<row>{{0, 0.49, 0, 1},
                                       {0, 0.5, 0, 2},
                                       {0, 0.79, 0, 2},
                                       {0, 0.8, 0, 3},
                                       {1, 0.24, 0, 1},
                                       {1, 0.75, 0, 3},
                                       {1, 0.89, 0, 3},
                                       {1, 0.9, 1, 1},
                                       {2, 0.25, 1, 2},
                                       {2, 0.9, 2, 1},
                                       {3, 0.49, 2, 1},
                                       {3, 0.99, 2, 3},
                                       {4, 0.5, 2, 2}}) {
    const auto got = util_disassemble::yield(x.grade, x.r);
    ASSERT_TRUE(got) << x.grade << " " << x.r;
    EXPECT_EQ(*got, (std::pair<int32_t, int32_t>{x.type, x.count})) << x.grade << " " << x.r;
  }
  // Grades run from 0 to 4. Anything outside gives no value instead of falling back to a
  // neighbouring grade.
  EXPECT_FALSE(util_disassemble::yield(5, 0.1));
  EXPECT_FALSE(util_disassemble::yield(-1, 0.1));
}

TEST(disassemble_yield, the_result_lists_the_types_won_from_a_to_d) {
  disassemble_result_data result;
  EXPECT_TRUE(result.item_vec().empty());
  result.count_type_b = 2;
  result.count_type_d = 5;
  // Types with a count of zero are left out, and b comes before d: counts of 2 and 5 become {2, 2}
  // and {0, 5}.
  EXPECT_EQ(result.item_vec(), (std::vector<std::pair<int32_t, int32_t>>{{2, 2}, {0, 5}}));
}

class disassemble_sell : public vesk::test::blacksmith_fixture {
 protected:
  void SetUp() override {
    blacksmith_fixture::SetUp();
    auto& dungeons = vesk::test::fake<vesk::test::fake_dungeon>();
    dungeons.on_get_normal_dungeon_index = [] { return 20; };
    // The lambda reads the member at each call, so a test changes prices by assigning stage. Only
    // index 20, the normal dungeon, follows it; every other index reports 0.
    dungeons.on_get_current_stage = [this](int32_t in_index) { return in_index == 20 ? stage : 0; };
    completes = std::make_unique<vesk::platform::listener_handle>(vesk::platform::listen(
        forge(), "disassemble_complete", [this](const vesk::platform::common_event&) { ++complete_count; }));
  }
  void TearDown() override {
    // The listener's callback writes to this fixture, so its handle is dropped before the base is
    // taken down.
    completes.reset();
    blacksmith_fixture::TearDown();
  }
  // The expected gold comes from the game's own formula, so the sale tests check the grade factors
  // and not the gold curve.
  static double gold_of_stage(int in_stage) {
    return vesk::logic::formula::formula_manager::getInstance().get_earn_gold_using_stage(in_stage);
  }
  // Locks the item; the lock's own toast is not the forge's.
  void lock(int in_index) {
    // This is a toggle: calling it on an item that is already locked would unlock it.
    ASSERT_TRUE(item(in_index)->toggle_lock());
    notices.clear();
  }
  int stage = STAGE;
  int complete_count = 0;
  std::unique_ptr<vesk::platform::listener_handle> completes;
};

TEST_F(disassemble_sell, a_batch_breaks_down_what_it_may_and_counts_it) {
  const int locked = add(D_ITEM);
  lock(locked);
  const int unique = add(UNIQUE_A_RING);
  const int d1 = add(D_ITEM);
  const int d2 = add(D_ITEM);
  const int set = add(SET_ITEM);
  // Mixes the three kinds of entry that are skipped, locked, unique and null, with three that are
  // broken down. A skipped entry must not stop the rest.
  const auto result =
      forge().disassemble_using_vec({item(locked), item(unique), item(d1), item(d2), item(set), nullptr});
  ASSERT_TRUE(result);
  // The yield is drawn at random, so only its range can be checked: two D items give 1 to 3 stones
  // each, 2 to 6 together.
  EXPECT_GE(result->count_type_d, 2);
  EXPECT_LE(result->count_type_d, 6);
  EXPECT_GE(result->count_type_b, 1) << "a SET item yields B";
  EXPECT_EQ(result->count_type_a + result->count_type_c, 0);
  // The ingredient store starts empty in this fixture, so its counts must equal the result
  // exactly.
  EXPECT_EQ(stones().get_count(0), result->count_type_d);
  EXPECT_EQ(stones().get_count(2), result->count_type_b);
  EXPECT_TRUE(item(locked) && item(unique)) << "locked and unique items stay";
  EXPECT_FALSE(item(d1) || item(d2) || item(set));
  // Mission 29 counts items, not stones: two D items and one SET item make 3.
  EXPECT_EQ(mission(29), 3);
  EXPECT_EQ(mission(30), 0) << "a SET item is not counted as grade A";
  EXPECT_EQ(complete_count, 1);

  EXPECT_FALSE(forge().disassemble_using_vec({}));
  EXPECT_EQ(complete_count, 1) << "an empty list sends nothing";
  // An item listed twice is broken down once.
  const int twice = add(A_ITEM);
  const auto once = forge().disassemble_using_vec({item(twice), item(twice)});
  ASSERT_TRUE(once);
  EXPECT_LE(once->count_type_b, 3);
  // The mission count is what proves the single breakdown. Two draws of one stone each would also
  // stay within the limit of 3, but would have raised the count from 3 to 5.
  EXPECT_EQ(mission(29), 4);
  EXPECT_EQ(complete_count, 2);
  const auto none_broken = forge().disassemble_using_vec({item(locked)});
  ASSERT_TRUE(none_broken);
  EXPECT_TRUE(none_broken->item_vec().empty());
  EXPECT_EQ(complete_count, 3) << "a list whose items were all skipped still completes";
}

TEST_F(disassemble_sell, a_sale_earns_the_stage_gold_times_the_grade_factor) {
  const double g = gold_of_stage(STAGE);
  ASSERT_GT(g, 0);
  struct row {
    int equipment;
    double factor;
  };
  for (const row& x : std::vector<row>{{D_ITEM, 1}, {C_ITEM, 5}, {B_ITEM, 10}, {A_ITEM, 20}, {SET_ITEM, 20}}) {
    // Gold builds up over the rows, so each sale is measured as a difference.
    const double before = wallet().gold();
    const auto result = forge().sell_using_vec({item(add(x.equipment))});
    ASSERT_TRUE(result) << x.equipment;
    EXPECT_DOUBLE_EQ(result->gold, g * x.factor) << x.equipment;
    EXPECT_DOUBLE_EQ(wallet().gold() - before, g * x.factor) << x.equipment;
  }
  // The price follows the current stage, it is not stored with the item.
  stage = STAGE + 40;
  // get_price takes a grade, not a record: 1 is grade C with the factor 5, and 3 below is grade A.
  EXPECT_DOUBLE_EQ(util_sell::get_price(1), gold_of_stage(STAGE + 40) * 5);
  stage = 0;
  EXPECT_DOUBLE_EQ(util_sell::get_price(3), 0) << "before any stage an item earns nothing";

  // A locked A item and two C items earn 2 x 5 x G; the locked item stays.
  stage = STAGE;
  const int locked = add(A_ITEM);
  lock(locked);
  // g was worked out for STAGE, so this comparison relies on the stage having been set back from
  // 0.
  const auto batch = forge().sell_using_vec({item(locked), item(add(C_ITEM)), item(add(C_ITEM))});
  ASSERT_TRUE(batch);
  EXPECT_DOUBLE_EQ(batch->gold, 2 * 5 * g);
  EXPECT_TRUE(item(locked));
  const auto listed_twice = item(add(D_ITEM));
  const auto sold_once = forge().sell_using_vec({listed_twice, listed_twice});
  ASSERT_TRUE(sold_once);
  EXPECT_DOUBLE_EQ(sold_once->gold, g) << "an item listed twice is sold once";
  const double before = wallet().gold();
  EXPECT_FALSE(forge().sell_using_vec({}));
  EXPECT_DOUBLE_EQ(wallet().gold(), before);
  EXPECT_TRUE(notices.empty()) << "the batch form shows no toast";
}

// Both bulk jobs over an item worn only in the PvP loadout: it leaves that loadout, so the
// next new item, which takes the freed index, is worn by nobody.
TEST_F(disassemble_sell, bulk_jobs_take_each_removed_item_off_every_loadout) {
  using job = std::function<bool(int)>;
  // item() and forge() are static members of the fixture, so these lambdas need no capture and
  // both jobs share one signature.
  const std::vector<std::pair<const char*, job>> jobs = {
      {"disassemble", [](int in_index) { return forge().disassemble_using_vec({item(in_index)}).has_value(); }},
      {"sell", [](int in_index) { return forge().sell_using_vec({item(in_index)}).has_value(); }},
  };
  for (const auto& [name, run] : jobs) {
    const int worn = add(D_ITEM);
    // equip_equipment returns 0 on success. The item is worn in this loadout only, so a job that
    // clears just the other loadouts would fail here.
    ASSERT_EQ(sets().equip_equipment(PVP_LOADOUT, PART_WEAPON, worn, ARENA_DUNGEON), 0) << name;
    ASSERT_TRUE(run(worn)) << name;
    EXPECT_EQ(sets().get_inventory_index(PVP_LOADOUT, PART_WEAPON), -1) << name;
    const int next = add(D_ITEM);
    // The check after this one depends on it: only when the new item has the old index could a
    // stale loadout entry make it look worn.
    EXPECT_EQ(next, worn) << name << ": the freed index is taken again";
    EXPECT_FALSE(facade().is_equipped(next, true, true, PVP_LOADOUT)) << name;
    // Empties the inventory again, so the second job starts from the same state as the first.
    ASSERT_TRUE(inventory().remove_item(next, false));
  }
}

TEST_F(disassemble_sell, single_forms_refuse_before_taking_anything_off) {
  const int locked = add(D_ITEM);
  const int unique = add(UNIQUE_A_RING);
  ASSERT_EQ(sets().equip_equipment(0, PART_WEAPON, locked, -1), 0);
  ASSERT_EQ(sets().equip_equipment(0, 3, unique, -1), 0);
  lock(locked);
  const double gold = wallet().gold();
  // Covers a locked item, a unique item and two indices that name no item.
  for (int index : {locked, unique, 999, -1}) {
    EXPECT_FALSE(forge().disassemble(index)) << index;
    EXPECT_FALSE(forge().sell(index)) << index;
  }
  // Both items are still in their slots, so the refusal came before the unequipping and not
  // between it and the removal.
  EXPECT_EQ(sets().get_inventory_index(0, PART_WEAPON), locked);
  EXPECT_EQ(sets().get_inventory_index(0, 3), unique) << "a unique item stays worn";
  EXPECT_DOUBLE_EQ(wallet().gold(), gold);
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(complete_count, 0);
}

TEST_F(disassemble_sell, single_forms_take_a_worn_item_off_and_remove_it) {
  const int a = add(A_ITEM);
  const int b = add(D_ITEM);
  ASSERT_EQ(sets().equip_equipment(0, PART_WEAPON, a, -1), 0);
  ASSERT_TRUE(forge().disassemble(a));
  EXPECT_FALSE(item(a));
  EXPECT_EQ(sets().get_inventory_index(0, PART_WEAPON), -1);
  EXPECT_EQ(mission(30), 1);
  EXPECT_EQ(complete_count, 1);

  // Uses loadout 1, where the disassembly above used loadout 0, so taking an item off is not tied
  // to the first loadout.
  ASSERT_EQ(sets().equip_equipment(1, PART_WEAPON, b, -1), 0);
  stage = 1;
  const auto sold = forge().sell(b);
  ASSERT_TRUE(sold);
  EXPECT_FALSE(item(b));
  EXPECT_EQ(sets().get_inventory_index(1, PART_WEAPON), -1);
  // One toast after both calls: the single sale announces its gold, the single disassembly says
  // nothing here.
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], vesk::logic::lang::lang_manager::fill(
                            vesk::logic::lang::lang_manager::getInstance().get_text_using_str("GOLD_TAKE_NOTICE"),
                            {vesk::logic::game::UserCurrency::thousandsSeperate(sold->gold)}));
}

TEST_F(disassemble_sell, confirmations_name_the_item_and_its_price) {
  stage = 300;
  const int index = add(A_ITEM);
  bool confirmed = false;
  // Asking sells nothing. The fixture keeps the callback in confirm, and it runs only when the
  // test calls that, as a player's yes would.
  ASSERT_TRUE(forge().show_sell_confirm_popup(index, [&] { confirmed = true; }));
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].first, 3);
  EXPECT_EQ(titles, (std::vector<std::string>{"EQUIPMENT_SELL"})) << "a sale confirmation carries its title";
  const std::string price = vesk::logic::game::UserCurrency::thousandsSeperate(util_sell::get_price(3));
  // Stage 300 was chosen for this: without a thousands separator in the price, the search below
  // could not tell a formatted number from a plain one.
  EXPECT_NE(price.find(','), std::string::npos) << "the test wants a price above 1,000: " << price;
  EXPECT_NE(popups[0].second.find(price), std::string::npos) << popups[0].second;
  EXPECT_NE(popups[0].second.find(item(index)->name()), std::string::npos) << popups[0].second;
  confirm();
  EXPECT_TRUE(confirmed);

  ASSERT_TRUE(forge().show_disassemble_confirm_popup(index, [] {}));
  EXPECT_NE(popups.back().second.find(item(index)->name()), std::string::npos);
  popups.clear();
  // A missing item or a missing callback is refused before any popup is shown, which the empty
  // list at the end confirms.
  for (auto [at, callback] :
       std::vector<std::pair<int, std::function<void()>>>{{-1, [] {}}, {index, nullptr}, {999, [] {}}}) {
    EXPECT_FALSE(forge().show_sell_confirm_popup(at, callback)) << at;
    EXPECT_FALSE(forge().show_disassemble_confirm_popup(at, callback)) << at;
  }
  EXPECT_TRUE(popups.empty());
}

}  // namespace
