// The ring pet counters: choice cards, pity counters and material, with their save
// groups and the reward grants that fill them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "contents/ring_pet_fixture.h"
#include "obj/reward/logic/reward_manager.h"

namespace {

using nlohmann::json;

// The three counters are singletons with their own rules for bad input, which these tests set side
// by side: cards stop at 0, pity counters answer -1 for what they do not know, and material
// refuses amounts that are not positive. Rewards reach the material store and the inventory
// through the reward manager.
class ring_pet_stores : public vesk::test::ring_pet_fixture {
 protected:
  static vesk::test::rp::card::ring_pet_card_info_manager& cards() {
    return vesk::test::rp::card::ring_pet_card_info_manager::getInstance();
  }
  static vesk::test::rp::fix_grade::ring_pet_fix_grade_info_manager& pity() {
    return vesk::test::rp::fix_grade::ring_pet_fix_grade_info_manager::getInstance();
  }
  static vesk::test::rp::material::ring_pet_material_info_manager& material() {
    return vesk::test::rp::material::ring_pet_material_info_manager::getInstance();
  }
};

TEST_F(ring_pet_stores, choice_cards) {
  EXPECT_FALSE(cards().use_card(3, 1)) << "no record of type 3";
  // The first card of a type creates its record. Using that card leaves the record with a count of
  // 0, in memory and in the save.
  ASSERT_TRUE(cards().take_card(3, 1, true));
  EXPECT_TRUE(cards().use_card(3, 1));
  EXPECT_EQ(cards().get_count(3), 0);
  EXPECT_EQ(stored_group("ring_pet_card_data")["c_i"]["3"], (json{{"t", 3}, {"c", 0}}));
  ASSERT_TRUE(cards().take_card(1, 2, false));
  // A negative amount is accepted here and takes cards away, but the count stops at 0: 2 less 5
  // gives 0, not -3.
  ASSERT_TRUE(cards().take_card(1, -5, false));
  EXPECT_EQ(cards().get_count(1), 0) << "never below 0";
  // An entry with a key that is no number and a null entry are skipped while the rest loads,
  // whereas the ring pet inventory refuses a whole record for a bad key.
  const json loaded = {{"2", {{"t", 2}, {"c", 5}}}, {"4", {{"t", 4}}}, {"x", {{"c", 9}}}, {"5", nullptr}};
  ASSERT_TRUE(cards().load_info(&loaded));
  EXPECT_EQ(cards().get_count(2), 5);
  EXPECT_TRUE(cards().get_item(4));
  EXPECT_EQ(cards().get_count(4), 0) << "no \"c\": no card";
  EXPECT_FALSE(cards().get_item(3)) << "what was held before is gone";
  EXPECT_FALSE(cards().get_item(5));
  EXPECT_FALSE(cards().load_info(nullptr));
}

TEST_F(ring_pet_stores, pity_counters_save_all_six_and_load_what_they_know) {
  EXPECT_EQ(pity().add_count(4), 1);
  // Type 6 is past the last pool: adding answers 0 and reading answers -1, and no seventh counter
  // appears in the save.
  EXPECT_EQ(pity().add_count(6), 0);
  EXPECT_EQ(pity().get_count(6), -1);
  const json saved = stored_group("ring_pet_fix_data");
  ASSERT_EQ(saved["i"].size(), 6u);
  EXPECT_EQ(saved["i"]["4"]["c"], 1);
  const json loaded = {{"0", {{"c", 3}}}, {"1", {{"c", "x"}}}, {"9", {{"c", 5}}}};
  // Loading changes only the types it finds, so type 4 keeps its 1, whereas loading cards replaces
  // everything. The unknown type 9 is passed over.
  ASSERT_TRUE(pity().load_info(&loaded));
  EXPECT_EQ(pity().get_count(0), 3);
  EXPECT_EQ(pity().get_count(1), -1) << "a count that is no number";
  EXPECT_EQ(pity().get_count(4), 1) << "missing types keep their count";
}

TEST_F(ring_pet_stores, material_counts_events_and_the_trial_reward) {
  int told = 0;
  auto h = vesk::platform::listen(material(), "event_refresh", [&](const vesk::platform::common_event& e) {
    const auto* d = e.get<vesk::test::rp::material::ring_pet_material_refresh_data>();
    // The sum grows only for events that carry the expected data with type 0, since the condition
    // adds 1 or 0.
    told += d && d->type == 0;
  });
  EXPECT_FALSE(material().take_item(0, 0, true));
  EXPECT_FALSE(material().take_item(0, -2, true));
  EXPECT_EQ(told, 0);
  // Reward type 19 pays into the store and saves it.
  ASSERT_TRUE(vesk::obj::reward::logic::reward_manager::getInstance().take(19, 0, 3, {}, false));
  EXPECT_EQ(material().get_count(0), 3);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(stored_group("ring_pet_m")["i"]["0"], (json{{"i", 0}, {"c", 3}}));
  // The event is sent with false as well: this call, the reward before it and the successful use
  // below make the three counted at the end.
  ASSERT_TRUE(material().take_item(0, 1, false));
  // Asking for 5 with 4 held takes nothing, not even the 4 that are there, and sends no event.
  EXPECT_FALSE(material().use_item(0, 5));
  EXPECT_EQ(material().get_count(0), 4);
  EXPECT_TRUE(material().use_item(0, 4));
  EXPECT_EQ(material().get_count(0), 0);
  EXPECT_TRUE(material().has_info(0)) << "the record stays";
  EXPECT_EQ(told, 3);
  const json loaded = {{"0", {{"i", 0}, {"c", 7}}}};
  ASSERT_TRUE(material().load_info(&loaded));
  EXPECT_EQ(material().get_count(0), 7);
  // A type without a record reads as 0 here, not as -1 like an unknown pity counter.
  EXPECT_EQ(material().get_count(3), 0);
}

TEST_F(ring_pet_stores, a_ring_pet_reward_fills_the_inventory_unless_it_is_full) {
  auto& rewards = vesk::obj::reward::logic::reward_manager::getInstance();
  ASSERT_TRUE(rewards.take(18, 12, 1, {}, false));
  ASSERT_EQ(items().total_size(), 1);
  const auto item = items().get_info_using_inventory_index(items().last_item_inventory_index());
  EXPECT_EQ(item->ring_pet_index(), 12);
  EXPECT_EQ(item->ability_size(), 1);
  EXPECT_FALSE(rewards.take(18, 999, 1, {}, false)) << "no such kind";
  ASSERT_TRUE(items().set_max_count(100, false));
  // One ring pet came from the first reward, so 99 more reach the capacity of 100, and the forced
  // grant at the end makes 101.
  for (int i = 0; i < 99; ++i) (void)own_ring_pet(0);
  EXPECT_FALSE(rewards.take(18, 3, 1, {}, false)) << "full";
  EXPECT_TRUE(rewards.take(18, 3, 1, {}, true)) << "forced";
  EXPECT_EQ(items().total_size(), 101);
}

TEST_F(ring_pet_stores, a_ring_pet_handed_with_its_reward_is_taken_as_handed) {
  auto& rewards = vesk::obj::reward::logic::reward_manager::getInstance();
  const auto handed = items().make_info(12);
  ASSERT_TRUE(handed && handed->data());
  // Level 6 marks this one item, so finding it in the inventory shows that the handed ring pet was
  // taken and no new one made.
  handed->set_reinforcement_lv(6);
  // std::any gives its content back only under the exact type put in, so the pointer from
  // make_info has to be passed as it is.
  ASSERT_TRUE(rewards.take(18, 12, 1, std::any(handed), false));
  const auto item = items().get_info_using_inventory_index(items().last_item_inventory_index());
  ASSERT_TRUE(item);
  EXPECT_EQ(item->reinforcement_lv(), 6) << "not rolled anew";
  EXPECT_EQ(item->ring_pet_index(), 12);
}

}  // namespace
