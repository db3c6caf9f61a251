// Pick cards and pity counters: the card vocabulary, taking and using cards with their
// saves and "refresh_free_count", the counters per equipment type, the stored forms and
// a restart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "contents/equipment/api/equipment_card_grants.h"
#include "contents/equipment/logic/data/save_data_card.h"
#include "contents/equipment/logic/equipment_card/equipment_card_enum.h"
#include "contents/equipment/logic/equipment_card/equipment_card_info_manager.h"
#include "contents/equipment/logic/equipment_fix_grade_info/equipment_fix_grade_info_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "platform/core/event_dispatcher.h"
#include "support/equipment_fixture.h"

namespace eq = vesk::contents::equipment::logic;
using card_enum = eq::equipment_card::equipment_card_enum;
using nlohmann::json;

namespace {

// Covers the pick card counts and the pity counters, two managers that keep their state in
// separate stored groups. Cards are keyed by card type, and changes to them are announced through
// the equipment manager, while pity counters are keyed by equipment type. The fixture resets both
// managers before each test, since they are singletons that would carry counts over. The tests
// compare the managers with the stored JSON and then reload it.
class equipment_card : public vesk::test::equipment_fixture {
 protected:
  void SetUp() override {
    equipment_fixture::SetUp();
    cards().reset();
    pity().reset(true);
  }
  static eq::equipment_card::equipment_card_info_manager& cards() {
    return eq::equipment_card::equipment_card_info_manager::getInstance();
  }
  static eq::equipment_fix_grade_info::equipment_fix_grade_info_manager& pity() {
    return eq::equipment_fix_grade_info::equipment_fix_grade_info_manager::getInstance();
  }
  static json stored_cards() { return stored_group(eq::data::save_data_card::DATA_NAME)["c_i"]; }
  static json stored_pity() { return stored_group(eq::data::save_data_fix_grade::DATA_NAME)["i"]; }
};

TEST(equipment_card_enum, types_grades_and_colours) {
  struct row {
    int type, grade, equipment_type;
  };
  // For grades 1 to 3 the type is 3 + (grade - 1) * 3 + equipment type, so grade 2 of type 1 gives
  // 3 + 3 + 1 = 7. Grade 10 takes 12 to 14. Types 2 and 15 lie just outside the range and give
  // grade 0 and equipment type -1.
  for (const row r : {row{3, 1, 0}, row{5, 1, 2}, row{7, 2, 1}, row{11, 3, 2}, row{12, 10, 0}, row{14, 10, 2},
                      row{2, 0, -1}, row{15, 0, -1}}) {
    EXPECT_EQ(card_enum::get_grade(r.type), r.grade) << r.type;
    EXPECT_EQ(card_enum::get_equipment_type(r.type), r.equipment_type) << r.type;
    // The way back from grade and equipment type is checked only for real cards; the two outside
    // rows have no pair to convert.
    if (r.grade > 0) {
      EXPECT_EQ(card_enum::get_type(r.equipment_type, r.grade), r.type);
    }
  }
  EXPECT_EQ(card_enum::get_type(3, 1), -1) << "no armour cards";
  EXPECT_EQ(card_enum::get_type(0, 4), -1);
  EXPECT_EQ(card_enum::get_grade_color(1), 0xFF9933u);
  EXPECT_EQ(card_enum::get_grade_color_using_type(13), 0xF9680Cu);
  EXPECT_EQ(card_enum::get_grade_color(0), 0xFFFFFFu);
}

TEST_F(equipment_card, taking_and_using_cards_saves_and_announces) {
  std::vector<eq::free_count_event> sent;
  auto l = vesk::platform::listen(eq::equipment_manager::getInstance(), eq::equipment_manager::EVENT_REFRESH_FREE_COUNT,
                                  [&](const auto& e) { sent.push_back(*e.template get<eq::free_count_event>()); });
  ASSERT_TRUE(cards().take_card(3, 2, true));
  EXPECT_EQ(stored_cards(), (json{{"3", {{"t", 3}, {"c", 2}}}}));
  EXPECT_TRUE(::vesk::contents::equipment::api::card_grants().is_exist_card());
  EXPECT_FALSE(cards().use_card(3, 3));
  // The single event comes from take_card; asking for 3 cards with 2 held fails as a whole and
  // uses none.
  EXPECT_EQ(sent.size(), 1u) << "a refused use sends nothing";
  ASSERT_TRUE(cards().use_card(3, 2));
  EXPECT_EQ(stored_cards(), (json{{"3", {{"t", 3}, {"c", 0}}}})) << "an empty record stays";
  EXPECT_FALSE(cards().is_exist());
  // Using zero cards succeeds as long as the record exists, even at count 0. Type 4 has no record,
  // so the same request fails there.
  EXPECT_TRUE(cards().use_card(3, 0));
  EXPECT_FALSE(cards().use_card(4, 0)) << "no record";
  ASSERT_TRUE(cards().take_card(9, 1, false));
  // 1 - 5 gives -4. The stored count stops at 0, but the event carries the unclamped -4, so a
  // listener must not take the event's number for the count held.
  ASSERT_TRUE(cards().take_card(9, -5, false));
  EXPECT_EQ(cards().get_count(9), 0);
  EXPECT_EQ(sent.back(), (eq::free_count_event{9, -4})) << "the total asked is announced";
  // Types whose count is 0 stay listed, so a listed type does not mean that a card is held.
  EXPECT_EQ(cards().index_vec(), (std::vector<int>{3, 9}));
  EXPECT_EQ(cards().get_item(-1), nullptr);
}

TEST_F(equipment_card, pity_counters_per_type) {
  // add_count returns the count after adding, so the first call gives 1 and the tenth gives 10.
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(pity().add_count(0), i);
  EXPECT_EQ(pity().get_count(1), 0);
  // All three counters are written, including the two still at 0.
  EXPECT_EQ(stored_pity(), (json{{"0", {{"c", 10}}}, {"1", {{"c", 0}}}, {"2", {{"c", 0}}}}));
  EXPECT_TRUE(pity().reset_count(0));
  EXPECT_EQ(pity().get_count(0), 0);
  // A type without a counter answers 0 to add_count but -1 to get_count, so only get_count tells
  // it apart from a counter at zero.
  EXPECT_EQ(pity().add_count(3), 0) << "armour has no counter";
  EXPECT_EQ(pity().get_count(3), -1);
  EXPECT_FALSE(pity().reset_count(3));
  const json saved = {{"1", json::object()}, {"3", {{"c", 7}}}, {"x", {{"c", 7}}}};
  ASSERT_TRUE(pity().load_info(&saved));
  EXPECT_EQ(pity().get_count(1), -1) << "a counter without c";
  // After loading an entry without "c", type 1 behaves like a type with no counter: adding does
  // not start it.
  EXPECT_EQ(pity().add_count(1), 0);
}

TEST_F(equipment_card, both_groups_survive_a_restart_in_numeric_order) {
  ASSERT_TRUE(cards().take_card(10, 1, true));
  ASSERT_TRUE(cards().take_card(4, 3, true));
  (void)pity().add_count(2);
  cards().reset();
  pity().reset(false);
  // Restore what was stored before the resets.
  const json card_obj = {{"c_i", {{"10", {{"t", 10}, {"c", 1}}}, {"4", {{"t", 4}, {"c", 3}}}, {"5", nullptr}}}};
  // As JSON keys "10" sorts before "4", so the expected order 4, 10 shows that keys are converted
  // to numbers before ordering.
  ASSERT_TRUE(eq::data::save_data_card::getInstance().set_info(card_obj));
  EXPECT_EQ(cards().index_vec(), (std::vector<int>{4, 10})) << "keys read as numbers; a null entry is skipped";
  EXPECT_EQ(cards().get_count(4), 3);
  ASSERT_TRUE(cards().take_card(5, 1, true));
  (void)pity().add_count(2);
  ASSERT_TRUE(boot_load());
  EXPECT_EQ(cards().get_count(5), 1);
  EXPECT_EQ(cards().get_count(10), 1);
  // The count added before the reset is gone and the one added after it was saved, so the reload
  // gives 1 and not 2.
  EXPECT_EQ(pity().get_count(2), 1);
}

}  // namespace
