// Owned items: the reinforcement bonus, the rolls, the save record, the lock, the copy
// rule and the load-time repair, with the inventory writing its groups after a repair.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/stat_obj/stat_obj_manager.h"
#include "contents/equipment/logic/stat_obj/util/util_make_random_info.h"
#include "platform/core/clock.h"
#include "platform/core/event_dispatcher.h"
#include "support/equipment_fixture.h"

namespace eq = vesk::contents::equipment::logic;
using eq::info::equipment_info;
using eq::stat_obj::util::util_make_random_info;
using nlohmann::json;
using vesk::obj::unit::stat::stat_data;

namespace {

// Empty fixture of its own name, so that the tests needing the inventory and stored groups get
// them from the base class, while the bonus and roll-count tests below run as plain tests without
// that setup. Items come from two places: make_info rolls one from a data index, and load reads
// one from a save record. An item that was never added carries inventory index -1.
class equipment_item : public vesk::test::equipment_fixture {};

// Pins the bonus through sample values, since growth differs by stat. Comparison is by tolerance
// because the fractional stats do not come out exact in floating point.
TEST(equipment_reinforcement, the_bonus_by_stat_and_level) {
  struct row {
    int stat;
    double value;
    int lv;
    double want;
  };
  const auto& bonus = eq::stat_obj::stat_obj_manager::getInstance();
  // Stats 0 and 4 gain 7% of their value per level: 100 at level 10 gives 100 * 1.7 = 170. Stat 5
  // gains a flat amount instead, 0.03 + 10 * 0.007 = 0.1, and stat 7 gains 30 * 0.005 = 0.15. Stat
  // 10 does not grow, and a level of zero or below leaves the value as it was.
  for (const row r :
       {row{0, 100, 10, 170}, row{4, 300, 10, 510}, row{5, 0.03, 10, 0.1}, row{7, 0.03, 30, 0.18}, row{9, 30, 10, 32.1},
        row{6, 0.1, 1, 0.11}, row{8, 0.05, 2, 0.06}, row{10, 3, 30, 3}, row{0, 100, 0, 100}, row{0, 100, -3, 100}})
    EXPECT_NEAR(bonus.get_stat_value_include_reinforcement(r.stat, r.value, r.lv), r.want, 1e-9)
        << "stat " << r.stat << " level " << r.lv;
  const std::vector<stat_data> stats{{0, 100}, {5, 0.03}};
  // Level 31 is refused while 30 below is accepted, so 30 is the highest level the list form
  // takes. A null list and an empty one are refused as well, and a refusal is an empty result
  // rather than an unchanged copy.
  EXPECT_FALSE(bonus.get_stat_include_reinforcement_vec(&stats, 31));
  EXPECT_FALSE(bonus.get_stat_include_reinforcement_vec(nullptr, 1));
  const std::vector<stat_data> none;
  EXPECT_FALSE(bonus.get_stat_include_reinforcement_vec(&none, 1));
  const auto at_30 = bonus.get_stat_include_reinforcement_vec(&stats, 30);
  ASSERT_TRUE(at_30);
  // 100 * (1 + 30 * 0.07) = 310.
  EXPECT_DOUBLE_EQ((*at_30)[0].value(), 310);
  EXPECT_EQ(stats[0].value(), 100) << "the input list is not changed";
}

TEST(equipment_roll_counts, how_many_candidates_are_drawn) {
  struct row {
    int min, max, n, lo, hi;
  };
  // A fixed seed keeps the drawn sequence, and so the outcome of the test, repeatable.
  vesk::platform::seed_random(11);
  // Each row is min, max and candidates on offer, then the lowest and highest count expected. 5-6
  // of 3 is capped at the 3 candidates, -2 to 1 starts at 0, and a max below min draws none.
  for (const row r : {row{1, 3, 4, 1, 3}, row{0, 3, 4, 0, 3}, row{3, 3, 3, 3, 3}, row{0, 0, 5, 0, 0},
                      row{5, 6, 3, 3, 3}, row{-2, 1, 2, 0, 1}, row{1, 0, 4, 0, 0}}) {
    // The set is ordered, so its first and last elements are the smallest and largest counts seen.
    // With 400 draws, missing an end value is practically impossible even at half weight.
    std::set<int> seen;
    for (int k = 0; k < 400; ++k) seen.insert(util_make_random_info::draw_count(r.min, r.max, r.n));
    EXPECT_EQ(*seen.begin(), r.lo) << r.min << "-" << r.max << " of " << r.n;
    EXPECT_EQ(*seen.rbegin(), r.hi) << r.min << "-" << r.max << " of " << r.n;
  }
  // The end values come up half as often as those between: 1-3 gives 2 about half the time.
  int twos = 0;
  // With weights 1:2:1 the value 2 has a chance of 2/4. Over 4000 draws the standard deviation is
  // about 0.008, so a tolerance of 0.05 leaves ample room.
  for (int k = 0; k < 4000; ++k) twos += util_make_random_info::draw_count(1, 3, 4) == 2;
  EXPECT_NEAR(twos / 4000.0, 0.5, 0.05);
}

TEST_F(equipment_item, the_wood_armour_always_rolls_the_same) {
  // No seed is set here on purpose of the check: the result has to be the same whatever state the
  // random generator is in.
  for (int k = 0; k < 20; ++k) {
    const auto item = inventory().make_info(201);
    ASSERT_EQ(item->stat_size(), 4);
    EXPECT_EQ(*item->stat_vec_data(), (std::vector<stat_data>{{1, 123}, {3, 123}, {4, 6000}, {8, 0.07}}));
    EXPECT_EQ(item->ability_size(), 1);
  }
}

TEST_F(equipment_item, rolls_stay_in_their_ranges_with_distinct_extras) {
  vesk::platform::seed_random(5);
  // Many rolls are needed because each one shows only a single outcome; both items are checked
  // against their own data record.
  for (int k = 0; k < 200; ++k) {
    // A ring: no main stat, one or two distinct extras; an armour: hp plus 1-3 extras.
    for (int index : {116, 195}) {
      const auto item = inventory().make_info(index);
      const auto& record = *item->data();
      std::set<int> ids;
      for (const auto& s : *item->stat_vec_data()) {
        // A null range would mean that the item rolled a stat its record does not list.
        const auto* range = record.get_stat_data(s.index());
        ASSERT_NE(range, nullptr);
        EXPECT_GE(s.value(), range->value_min());
        EXPECT_LE(s.value(), range->value_max());
        // Stats 5 to 8 hold fractions such as 0.07; the other stats must be whole numbers after
        // the roll.
        if (s.index() != 5 && s.index() != 6 && s.index() != 7 && s.index() != 8) {
          EXPECT_EQ(s.value(), std::floor(s.value()));
        }
        ids.insert(s.index());
      }
      // The set drops repeats, so a stat rolled twice would make it smaller than the list.
      EXPECT_EQ(ids.size(), item->stat_vec_data()->size()) << "extras are distinct";
      // A main stat takes one place in the list and is not an extra. An armour with 3 stats
      // therefore has 2 extras, while a ring with 2 stats has 2.
      const int extras = item->stat_size() - (record.stat() ? 1 : 0);
      EXPECT_GE(extras, record.add_stat_count_min());
      EXPECT_LE(extras, record.add_stat_count_max());
      EXPECT_TRUE(std::is_sorted(item->stat_vec_data()->begin(), item->stat_vec_data()->end(),
                                 [](auto& a, auto& b) { return a.index() < b.index(); }));
    }
  }
  // Re-rolling values keeps which stats an item has; an item without stats refuses.
  auto item = inventory().make_info(195);
  std::vector<int> before;
  for (const auto& s : *item->stat_vec_data()) before.push_back(s.index());
  ASSERT_TRUE(item->stat_reset_value());
  std::vector<int> after;
  for (const auto& s : *item->stat_vec_data()) after.push_back(s.index());
  EXPECT_EQ(after, before);
  // Constructing an item directly rolls nothing, so this one has a valid data index but no stats
  // to re-roll.
  equipment_info bare(-1, 195);
  EXPECT_FALSE(bare.stat_reset_value());
  // An index without a data record still gives a usable object: rolling fails, the name is empty
  // and the type is -1.
  equipment_info unknown(-1, 100000);
  EXPECT_FALSE(unknown.make_all_stat());
  EXPECT_EQ(unknown.name(), "");
  EXPECT_EQ(unknown.type(), -1);
}

TEST_F(equipment_item, the_save_record_lists_stats_in_id_order_and_reads_back) {
  equipment_info item(7, 116);
  // The input lists stat 4 before stat 1. Saving renumbers the keys by stat id, so stat 1 moves to
  // "0" and stat 4 to "1".
  ASSERT_TRUE(item.load(ptr(
      json::parse(R"({"in_i":7,"e_i":116,"l":3,"i_l":true,"s":{"0":{"i":4,"v":150},"1":{"i":1,"v":9}},"a":null})"))));
  EXPECT_EQ(item.save(), json::parse(R"({"in_i":7,"e_i":116,"l":3,"i_l":true,
      "s":{"0":{"i":1,"v":9.0},"1":{"i":4,"v":150.0}},"a":null})"));
  EXPECT_EQ(item.ability_vec_data(), std::nullopt);
  // Level 3 adds 3 * 7%, so 150 becomes 181.5. The stored value stays 150, as the saved record
  // above shows.
  EXPECT_NEAR(item.get_stat_include_reinforcement_using_index(4)->value(), 150 * 1.21, 1e-9);
  EXPECT_FALSE(item.get_stat_include_reinforcement_using_index(0));
  // Twelve stats keep their numeric order although the keys sort "10" before "2".
  json many = json::object();
  // Read in text order, "10" and "11" would come right after "1", and position 2 would hold stat
  // 10.
  for (int k = 0; k < 12; ++k) many[std::to_string(k)] = {{"i", k}, {"v", k}};
  ASSERT_TRUE(item.load(ptr(json{{"in_i", 1}, {"e_i", 116}, {"s", many}})));
  for (int k = 0; k < 12; ++k) EXPECT_EQ(item.get_stat(k)->index(), k);
  // A record with a field of the wrong kind is refused and leaves the item as it was.
  EXPECT_FALSE(item.load(ptr(json::parse(R"({"in_i":"x","e_i":116})"))));
  // Index 1 comes from the twelve-stat load, the last one that succeeded.
  EXPECT_EQ(item.inventory_index(), 1);
}

TEST_F(equipment_item, the_copy_keeps_its_own_index_and_lock_and_the_lock_toggle_saves_and_announces) {
  const auto source = inventory().make_info(195);
  // Locking the source first makes the check on the copy meaningful: the stored item must start
  // unlocked even though its source is locked.
  ASSERT_TRUE(source->toggle_lock());
  const int index = inventory().add_item(source.get(), false, true, false);
  ASSERT_EQ(index, 0);
  const auto stored = inventory().get_info_using_inventory_index(index);
  EXPECT_FALSE(stored->is_lock());
  EXPECT_EQ(*stored->stat_vec_data(), *source->stat_vec_data());
  EXPECT_TRUE(source->is_lock());
  // The source keeps -1, so adding stores a separate item and does not turn the passed one into
  // the owned one.
  EXPECT_EQ(source->inventory_index(), -1);

  std::vector<int> heard;
  // The listener is attached only after the source's toggle, so only the stored item's two toggles
  // are counted. The event carries the inventory index.
  auto listener = vesk::platform::listen(eq::equipment_manager::getInstance(), "refresh_item",
                                         [&](const auto& e) { heard.push_back(*e.template get<int32_t>()); });
  ASSERT_TRUE(stored->toggle_lock());
  EXPECT_TRUE(stored->is_lock());
  EXPECT_EQ(stored_group("equipment_armor_data")["i"]["0"]["i_l"], true);
  ASSERT_TRUE(stored->toggle_lock());
  EXPECT_EQ(stored_group("equipment_armor_data")["i"]["0"]["i_l"], false);
  EXPECT_EQ(heard, (std::vector<int>{0, 0}));
}

TEST_F(equipment_item, the_login_repair_clamps_rerolls_and_rewrites_the_groups) {
  // hp 7000 on an armour whose record allows 3000-6000; an ability the pool does not
  // offer; a wood armour missing a stat; a wood armour with its four stats out of range.
  const json armours = json::parse(R"({
    "0":{"in_i":0,"e_i":195,"l":0,"i_l":false,"s":{"0":{"i":4,"v":7000},"1":{"i":1,"v":50}},"a":null},
    "2":{"in_i":2,"e_i":201,"l":0,"i_l":false,"s":{"0":{"i":4,"v":6000},"1":{"i":1,"v":123},"2":{"i":3,"v":123}},"a":null},
    "3":{"in_i":3,"e_i":201,"l":0,"i_l":false,"s":{"0":{"i":4,"v":9000},"1":{"i":1,"v":1},"2":{"i":3,"v":123},"3":{"i":8,"v":0.07}},"a":null}})");
  const json weapons = json::parse(R"({
    "1":{"in_i":1,"e_i":47,"l":0,"i_l":false,"s":{"0":{"i":0,"v":160}},"a":{"0":{"i":999,"p":1,"r":1,"c":-1,"d":-1}}}})");
  ASSERT_TRUE(inventory().load_info(3, &armours));
  ASSERT_TRUE(inventory().load_info(0, &weapons));
  // True means that at least one item was changed.
  ASSERT_TRUE(inventory().check_exception());
  const auto lava = inventory().get_item(3)->get_info_using_inventory_index(0);
  EXPECT_EQ(lava->get_stat_using_index(4)->value(), 6000);
  // The loaded 50 lies below the range and is raised to its lower bound, so clamping works in both
  // directions.
  EXPECT_EQ(lava->get_stat_using_index(1)->value(), 70);
  const auto sword = inventory().get_item(0)->get_info_using_inventory_index(1);
  ASSERT_EQ(sword->ability_size(), 1);
  // The bad ability is replaced, not dropped: the count stays 1 and only the id differs.
  EXPECT_NE(sword->get_ability(0)->index(), 999);
  // An exact comparison is possible after a re-roll because this armour has just one possible
  // outcome.
  EXPECT_EQ(*inventory().get_item(3)->get_info_using_inventory_index(2)->stat_vec_data(),
            (std::vector<stat_data>{{1, 123}, {3, 123}, {4, 6000}, {8, 0.07}}))
      << "the damaged wood armour is rolled anew";
  EXPECT_EQ(*inventory().get_item(3)->get_info_using_inventory_index(3)->stat_vec_data(),
            (std::vector<stat_data>{{1, 123}, {3, 123}, {4, 6000}, {8, 0.07}}))
      << "four known stats are only clamped";
  // All four item groups were written with the repaired values.
  EXPECT_EQ(stored_group("equipment_armor_data")["i"]["0"]["s"]["1"]["v"], 6000.0);
  // The ring and shield groups are written too, although no item of those types was loaded.
  for (const char* name : {"equipment_ring_data", "equipment_shield_data", "equipment_weapon_data"})
    EXPECT_TRUE(stored_group(name).is_object()) << name;
  // Nothing left to repair: nothing changes, nothing is written.
  EXPECT_FALSE(inventory().check_exception());
}

}  // namespace
