// The ring pet inventory: inventory indexes, capacity and its price, adding and removing,
// the two save groups with their unsafe-input handling, the login repair, the activation
// rule and the reinforcement bonus.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "contents/equipment/logic/ring_pet/data/save_data.h"
#include "contents/ring_pet_fixture.h"
#include "platform/core/trace.h"

namespace {

using nlohmann::json;
using vesk::test::rp::info::ring_pet_info;

// These tests put the shared inventory into a known state, mostly by loading JSON records, and
// then check what the store, the wallet and the save groups hold. Loading lets a test choose
// inventory indexes, levels and stats that adding or rolling items would not give on demand.
class ring_pet_inventory : public vesk::test::ring_pet_fixture {
 protected:
  // Replaces whatever the store held with ring pets of kind 0 at +0 under the given indexes.
  // Starting from an object matters for an empty list, since a default json value would be null.
  static void hold(const std::vector<int>& in_indexes) {
    json all = json::object();
    for (int i : in_indexes) all[std::to_string(i)] = record(i, 0, 0);
    items().load_info(&all);
  }
};

TEST_F(ring_pet_inventory, a_new_item_takes_the_lowest_free_index) {
  struct row {
    std::vector<int> held;
    int next;
  };
  // Gaps are filled first: {0, 1, 3} gives 2, and {5} gives 0 rather than 6. Only a run without
  // gaps, such as {0, 1, 2}, gets the next number after its end.
  for (const auto& r : {row{{0, 1, 3}, 2}, row{{}, 0}, row{{0, 1, 2}, 3}, row{{5}, 0}}) {
    hold(r.held);
    // Asking for the index does not reserve it, and neither does make_info, so the add below must
    // receive the same number.
    EXPECT_EQ(items().new_inventory_index(), r.next);
    const auto copy = items().make_info(0);
    EXPECT_EQ(items().add_item(copy.get(), false, false, false), r.next);
  }
}

TEST_F(ring_pet_inventory, capacity_price_purchase_and_full_inventory) {
  struct row {
    int capacity, price;
  };
  // The price rises by 200 with each full 20 places above 100: 110 still costs 200, 120 costs 400,
  // and 280 is nine steps up and costs 2000. From 300 on nothing is for sale and the price is -1,
  // also for a capacity already above it.
  for (const auto& r : {row{100, 200}, row{110, 200}, row{120, 400}, row{280, 2000}, row{300, -1}, row{340, -1}}) {
    ASSERT_TRUE(items().set_max_count(r.capacity, false));
    EXPECT_EQ(facade().get_add_max_count_cost(), r.price) << r.capacity;
  }
  ASSERT_TRUE(items().set_max_count(100, false));
  auto& wallet = vesk::logic::user::user_data::getInstance();
  ASSERT_TRUE(wallet.star_stone_add(150, "test", false));
  int told = 0;
  auto h = vesk::platform::listen(facade(), "buy_add_max", [&](const vesk::platform::common_event&) { ++told; });
  EXPECT_FALSE(facade().add_max_count()) << "150 star stones are short of 200";
  EXPECT_EQ(items().max_count(), 100);
  // Tops the balance up to exactly 11,000, counting on the refused purchase having left the 150 in
  // place. Had it taken any, the last of the ten purchases would fail.
  ASSERT_TRUE(wallet.star_stone_add(11000 - 150, "test", false));
  // Each purchase adds 20 places, at prices of 200, 400 and so on up to 2000, which add up to
  // 11,000.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(facade().add_max_count()) << i;
  EXPECT_EQ(wallet.star_stone(), 0) << "100 to 300 costs 11,000 in all";
  EXPECT_EQ(items().max_count(), 300);
  // Ten events for ten purchases: the refused one before them sent none.
  EXPECT_EQ(told, 10);
  EXPECT_FALSE(facade().add_max_count());
  EXPECT_EQ(stored_group("ring_pet_etc_data")["m_c"], 300);

  // The capacity can also be lowered, and at 100 the hundred ring pets held below fill it exactly.
  ASSERT_TRUE(items().set_max_count(100, false));
  std::vector<int> all(100);
  for (int i = 0; i < 100; ++i) all[static_cast<std::size_t>(i)] = i;
  hold(all);
  const auto copy = items().make_info(3);
  EXPECT_TRUE(facade().check_inventory_max(false));
  // A full store answers -1 instead of an index, and take turns that into false unless the grant
  // is forced.
  EXPECT_EQ(items().add_item(copy.get(), false, false, false), -1);
  EXPECT_FALSE(facade().take(copy.get(), false, false));
  EXPECT_TRUE(facade().take(copy.get(), true, false)) << "a forced grant goes past the capacity";
  EXPECT_EQ(items().total_size(), 101);
}

TEST_F(ring_pet_inventory, adding_copies_an_unlocked_item_and_removing_forgets_the_last) {
  const int first = own_ring_pet(5, 7);
  auto locked = items().get_info_using_inventory_index(first);
  ASSERT_TRUE(locked->toggle_lock());
  ASSERT_TRUE(locked->is_lock());
  // The copy keeps the kind and level of its source but not the lock, so the new item can be told
  // from the locked one by its lock alone.
  const int copy = items().add_item(locked.get(), false, true, false);
  const auto item = items().get_info_using_inventory_index(copy);
  ASSERT_TRUE(item);
  EXPECT_FALSE(item->is_lock());
  EXPECT_EQ(item->reinforcement_lv(), 7);
  EXPECT_EQ(item->ring_pet_index(), 5);
  EXPECT_EQ(item->pet_index(), 34);
  EXPECT_EQ(items().last_item_inventory_index(), copy);
  EXPECT_TRUE(items().remove_item(copy, true));
  // The last index pointed at the item just removed, so it falls back to -1 instead of naming an
  // item that is gone.
  EXPECT_EQ(items().last_item_inventory_index(), -1);
  EXPECT_FALSE(items().remove_item(copy, true));
}

TEST_F(ring_pet_inventory, groups_round_trip_and_an_empty_inventory_saves_an_empty_list) {
  ASSERT_TRUE(items().save());
  // With nothing held, "i" is written as an empty array, not an empty object, so loading has to
  // accept both forms.
  EXPECT_EQ(stored_group("ring_pet_data"), (json{{"i", json::array()}}));
  own_ring_pet(0, 3);
  own_ring_pet(12, 6);
  ASSERT_TRUE(items().set_max_count(140, true));
  ASSERT_TRUE(items().save());
  // With false only the memory is cleared and the saved groups stay, so the boot load below can
  // bring both ring pets back. With true, further down, the saved groups are cleared too, and
  // loading then gives an empty store and the capacity of 100.
  items().reset(false);
  ASSERT_TRUE(boot_load());
  EXPECT_EQ(items().total_size(), 2);
  EXPECT_EQ(items().get_info_using_inventory_index(1)->reinforcement_lv(), 6);
  EXPECT_EQ(items().max_count(), 140);
  items().reset(true);
  ASSERT_TRUE(boot_load());
  EXPECT_EQ(items().total_size(), 0);
  EXPECT_EQ(items().max_count(), 100);
}

TEST_F(ring_pet_inventory, capacity_record_cases) {
  auto& group = vesk::test::rp::data::save_data_etc::getInstance();
  struct row {
    json record;
    int before, after;
  };
  // A number below 100 is ignored and the capacity stays as it was, while a missing or non-numeric
  // value sets it to 100. A stored 340 is accepted although purchases stop at 300.
  for (const auto& r : {row{json{{"m_c", 50}}, 160, 160}, row{json::object(), 160, 100},
                        row{json{{"m_c", 340}}, 100, 340}, row{json{{"m_c", "x"}}, 160, 100}}) {
    // Starting at 160 rather than 100 tells a record that was ignored from one that set the
    // default.
    ASSERT_TRUE(items().set_max_count(r.before, false));
    (void)group.set_info(r.record);
    EXPECT_EQ(items().max_count(), r.after) << r.record.dump();
  }
}

TEST_F(ring_pet_inventory, loading_sorts_by_number_and_refuses_what_does_not_read_whole) {
  // Keys sort as text ("10" before "2") in a parsed object; the store follows the numbers.
  json all = {{"10", record(10, 0, 1)}, {"2", record(2, 3, 1)}, {"4", nullptr}};
  all["7"] = record(7, 0, 99);
  // The null under "4" is skipped and does not refuse the record, unlike the broken entries tried
  // further down.
  ASSERT_TRUE(items().load_info(&all));
  EXPECT_EQ(items().index_vec(), (std::vector<int>{2, 7, 10}));
  EXPECT_EQ(items().get_info_using_inventory_index(7)->reinforcement_lv(), 30) << "the level is kept to 0..30";
  // The stats with their reinforcement bonus must be there right after loading, without another
  // call to build them.
  EXPECT_TRUE(items().get_info_using_inventory_index(7)->stat_include_reinforcement_vec());
  // The first item of a kind in index order.
  EXPECT_EQ(items().get_info_using_equipment_index(0)->inventory_index(), 7);

  // One ring pet that does not read refuses the whole record (the group keeps it aside)
  // and leaves the store as it was: dropping it would save and upload the rest without it.
  json broken_stats = record(8, 0, 1);
  broken_stats["s"] = "broken";
  // In turn: a key that is no number, a negative key, an entry that is no object, a negative
  // inventory index, stats of the wrong type and a level that is text. The last two replace the
  // whole record; an array holding an item is refused, although an empty one is valid.
  const std::vector<json> refused = {
      {{"x", record(4, 0, 1)}},       {{"-1", record(5, 0, 1)}}, {{"3", "not a record"}},
      {{"6", record(-7, 0, 1)}},      {{"8", broken_stats}},     {{"9", {{"in_i", 9}, {"e_i", 0}, {"l", "high"}}}},
      json::array({record(0, 0, 0)}), json("ring pets"),
  };
  for (const auto& bad : refused) {
    // Each bad entry is mixed into records that load on their own, so a refusal shows that one
    // entry is enough to stop the whole load.
    json mixed = all;
    // Only an object can be merged with update, which throws on other types, so the array and the
    // string stand in for the whole record.
    if (bad.is_object()) {
      mixed.update(bad);
    } else {
      mixed = bad;
    }
    EXPECT_FALSE(items().load_info(&mixed)) << mixed.dump();
    EXPECT_EQ(items().index_vec(), (std::vector<int>{2, 7, 10})) << mixed.dump();
  }
  const json empty = json::array();
  ASSERT_TRUE(items().load_info(&empty));
  EXPECT_EQ(items().total_size(), 0) << "nothing is written as an empty list";
}

// Damaged records that lost their inventory index each take the lowest index no other
// ring pet holds (none of them replaces another), and each says so in the trace.
TEST_F(ring_pet_inventory, records_without_an_inventory_index_take_the_lowest_free_ones) {
  std::vector<std::string> lines;
  vesk::platform::set_trace_sink([&lines](const std::string& in_line) {
    if (in_line.find("ring_pet_info_manager") != std::string::npos) lines.push_back(in_line);
  });
  // The outer keys do not serve as inventory indexes: key "1" holds index 0 and key "3" holds
  // index 2. That leaves 1 and 3 as the lowest free indexes, which go to the entries under "0" and
  // "2" in that order.
  json all = {
      {"0", {{"e_i", 0}, {"l", 3}}}, {"1", record(0, 0, 1)}, {"2", {{"e_i", 0}, {"l", 5}}}, {"3", record(2, 0, 1)}};
  ASSERT_TRUE(items().load_info(&all));
  // The sink holds the local list by reference, so it has to be gone before the list is.
  vesk::platform::set_trace_sink(nullptr);
  EXPECT_EQ(items().total_size(), 4) << "no ring pet lost";
  ASSERT_TRUE(items().get_info_using_inventory_index(1) && items().get_info_using_inventory_index(3));
  EXPECT_EQ(items().get_info_using_inventory_index(1)->reinforcement_lv(), 3);
  EXPECT_EQ(items().get_info_using_inventory_index(3)->reinforcement_lv(), 5);
  EXPECT_EQ(items().get_info_using_inventory_index(0)->reinforcement_lv(), 1) << "the indexed one keeps its place";
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(ring_pet_inventory, a_record_without_its_numbers_reads_them_as_0) {
  // The item starts with numbers other than 0, so the zeros below must come from the load and not
  // from the constructor. Read alone, an item without an index gets 0; finding a free index is the
  // work of the store.
  ring_pet_info item(5, 3);
  const json bare = {{"l", 2}};
  ASSERT_TRUE(item.load(&bare));
  EXPECT_EQ(item.inventory_index(), 0);
  EXPECT_EQ(item.ring_pet_index(), 0);
  EXPECT_TRUE(item.data()) << "kind 0 is resolved";
  EXPECT_EQ(item.reinforcement_lv(), 2);
  EXPECT_FALSE(item.is_lock());
}

TEST_F(ring_pet_inventory, login_repair_clamps_stats_and_rerolls_foreign_abilities) {
  json all = {{"0", record(0, 1, 5)}, {"1", record(1, 2, 5)}};
  // Stat 0 lies above its range and stat 4 below its own, so the repair must pull them to the
  // nearest bound: 120 down to 100, and 100 up to 140.
  all["0"]["s"] = {{"0", {{"i", 0}, {"v", 120}}}, {"1", {{"i", 4}, {"v", 100}}}};
  all["1"]["a"] = {{"0", {{"i", 279}, {"r", 0.5}, {"p", 1}, {"c", -1}, {"d", -1}}}};
  // Loading takes these values as they are. The repair is a separate step that answers true and
  // saves when it changed something, and answers false on the second call because nothing is left
  // to mend.
  ASSERT_TRUE(items().load_info(&all));
  EXPECT_TRUE(items().check_exception());
  const auto first = items().get_info_using_inventory_index(0);
  EXPECT_DOUBLE_EQ(first->get_stat_using_index(0)->value(), 100);
  EXPECT_DOUBLE_EQ(first->get_stat_using_index(4)->value(), 140);
  ASSERT_EQ(first->ability_size(), 1);
  const int rolled = first->get_ability(0)->index();
  EXPECT_TRUE(rolled == 279 || rolled == 280) << "ability 378 is not one of kind 1's";
  // Kind 2 offers 281 and 282 (details 2 and 3), not 279: rolled anew.
  const auto second = items().get_info_using_inventory_index(1);
  EXPECT_NE(second->get_ability(0)->index(), 279);
  EXPECT_EQ(stored_group("ring_pet_data")["i"]["0"]["s"]["0"]["v"], 100) << "saved once repaired";
  EXPECT_FALSE(items().check_exception());
}

TEST_F(ring_pet_inventory, activation_needs_a_unique_at_five_with_a_five_star_pet) {
  struct row {
    int kind, lv, star;
    bool active;
  };
  // The first row meets every condition, and the next two each break one: level 4, then 4 stars.
  // Level 30 with 6 stars shows that both are lower limits, and the last row shows that a normal
  // ring pet stays inactive even so.
  for (const auto& r :
       {row{1, 5, 5, true}, row{1, 4, 5, false}, row{1, 5, 4, false}, row{1, 30, 6, true}, row{0, 30, 6, false}}) {
    // Both stores are shared, so each row clears them to keep the pet and ring pet of the row
    // before from counting.
    pets().reset();
    items().reset(false);
    ASSERT_TRUE(own_pet(17, r.star));
    const int index = own_ring_pet(r.kind, r.lv);
    EXPECT_EQ(items().get_info_using_inventory_index(index)->is_enable_ability(), r.active)
        << r.kind << " +" << r.lv << " " << r.star << "*";
  }
  pets().reset();
  EXPECT_FALSE(items().get_info_using_inventory_index(0)->is_enable_ability()) << "the bound pet not owned";
}

TEST_F(ring_pet_inventory, reinforcement_bonus_of_stats) {
  json all = {{"0", record(0, 1, 5)}};
  // At +5 the two stats grow by different shares: 100 becomes 135, which is 35% more, and 0.10
  // becomes 0.125, which is 25% more.
  all["0"]["s"] = {{"0", {{"i", 0}, {"v", 100}}}, {"1", {{"i", 7}, {"v", 0.10}}}};
  ASSERT_TRUE(items().load_info(&all));
  const auto item = items().get_info_using_inventory_index(0);
  EXPECT_NEAR(item->get_stat_include_reinforcement_using_index(0)->value(), 135, 1e-9);
  EXPECT_NEAR(item->get_stat_include_reinforcement_using_index(7)->value(), 0.125, 1e-9);
}

TEST_F(ring_pet_inventory, rolls_draw_two_to_four_stats_and_one_ability) {
  // A fixed seed keeps the counts below the same from run to run.
  vesk::platform::seed_random(45);
  int counts[5] = {};
  for (int i = 0; i < 4000; ++i) {
    // make_info only rolls an item and does not store it, so 4000 of them do not run into the
    // capacity.
    const auto item = items().make_info(10);
    ++counts[item->stat_size()];
    ASSERT_EQ(item->ability_size(), 1);
    for (const auto& stat : *item->stat_vec_data()) {
      const auto* range = item->data()->get_stat_data(stat.index());
      ASSERT_GE(stat.value(), range->value_min());
      ASSERT_LE(stat.value(), range->value_max());
    }
  }
  // Two, three and four stats are expected in the ratio 1:2:1. The margin of 120 is nearly four
  // standard deviations for the middle count, about 32 each, and more than four for the outer
  // ones, about 27 each.
  EXPECT_NEAR(counts[2], 1000, 120);
  EXPECT_NEAR(counts[3], 2000, 120);
  EXPECT_NEAR(counts[4], 1000, 120);
  EXPECT_FALSE(items().make_info(0)->ability_vec_data()) << "a normal ring pet has no ability list";
  // An unknown kind gives no item at all, so callers must test the result before using it.
  EXPECT_FALSE(items().make_info(-1));
}

}  // namespace
