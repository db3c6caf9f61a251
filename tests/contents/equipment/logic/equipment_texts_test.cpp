// The item texts (names with wearer, sniper-ring and level marks, grades, types, cards,
// stat ranges, recipe names), the grade colours, the part and type conversions, and the
// lock and uniqueness guards run before an item leaves the inventory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/stat_data/equipment_stat_minmax_data.h"
#include "logic/converter/converter_equipment_sniper_pet_manager.h"
#include "support/equipment_fixture.h"
#include "support/fake_services.h"

namespace eq = vesk::contents::equipment::logic;

namespace {

// Texts are compared as whole strings, so spaces, brackets and the order of the marks are part of
// what is checked. Most tests only read through the facade; the last one changes the inventory,
// where a lock toggled on one item decides whether the guards let it go and which popup they show.
class equipment_texts : public vesk::test::equipment_fixture {
 protected:
  static eq::equipment_manager& facade() { return eq::equipment_manager::getInstance(); }
};

TEST_F(equipment_texts, names_carry_the_wearer_the_bound_pet_and_the_level) {
  const auto& s = facade().str();
  // An empty name stays empty, even for a sniper ring with a wearer, so no mark ever stands alone.
  EXPECT_EQ(s.str_name("", 0, 209), "");
  // A wearer of -1 means no mark, 0 and 1 have their own texts, and an unknown 7 leaves empty
  // brackets.
  EXPECT_EQ(s.str_name("검", -1, 47), "검");
  EXPECT_EQ(s.str_name("검", 0, 47), "검(베스크 전용)");
  EXPECT_EQ(s.str_name("검", 1, 47), "검(용병 전용)");
  EXPECT_EQ(s.str_name("검", 7, 47), "검()");
  // Sniper rings 209 and 210 are bound to pets 0 and 1.
  const std::string sniper = s.str_name("반지", -1, 209);
  EXPECT_EQ(sniper, "반지_로엔(아레나 전용)");
  EXPECT_EQ(s.str_name("반지", -1, 210), "반지_스칼렛(아레나 전용)");
  // The pet mark comes first and the wearer mark is added after it.
  EXPECT_EQ(s.str_name("반지", 0, 209), sniper + "(베스크 전용)");
  // Level 0 is left out unless the flag asks for it, while level 12 is shown even without the
  // flag.
  EXPECT_EQ(s.str_name_with_reinforcement_lv("검", -1, 0, false, 47), "검");
  EXPECT_EQ(s.str_name_with_reinforcement_lv("검", -1, 0, true, 47), "검 +0");
  EXPECT_EQ(s.str_name_with_reinforcement_lv("검", -1, 12, false, 47), "검 +12");
  EXPECT_EQ(s.str_name_with_grade("검", -1, 3, 47), "검 <전설 등급>");
  // A placeholder inside the name is not filled a second time.
  EXPECT_EQ(s.str_name("{1}", 0, 47), "{1}(베스크 전용)");
  const std::string full = facade().set_name_using_equipment_index(47);
  EXPECT_FALSE(full.empty());
  EXPECT_EQ(full, facade().get_name(47));
  EXPECT_EQ(facade().set_name_using_equipment_index(9999), "");
}

TEST_F(equipment_texts, grades_types_cards_and_colours) {
  const auto& s = facade().str();
  EXPECT_EQ(s.str_grade(0, false), "일반");
  EXPECT_EQ(s.str_grade(4, true), "세트 등급");
  EXPECT_EQ(s.str_grade(5, true), "");
  // An unknown grade leaves the type with its leading space, and in the next line an unknown type
  // leaves the grade with its trailing space. Neither result is trimmed.
  EXPECT_EQ(s.str_grade_type(5, 0, true), " 무기");
  EXPECT_EQ(s.str_grade_type(2, 9, false), "희귀 ");
  EXPECT_EQ(s.str_equipment(3), "갑옷");
  EXPECT_EQ(s.str_equipment(4), "");
  EXPECT_EQ(s.str_equipment_card(3), "고급 무기 카드");
  EXPECT_EQ(s.str_equipment_card(14), "반지 선택권");
  // Types 2 and 15 lie just outside the named cards, which run from 3 to 14.
  EXPECT_EQ(s.str_equipment_card(2), "");
  EXPECT_EQ(s.str_equipment_card(15), "");
  EXPECT_EQ(eq::equipment_manager::get_grade_color(3), 0xF9680Cu);
  // Grades outside the table fall back to white, both as a number and as text.
  EXPECT_EQ(eq::equipment_manager::get_grade_color(-1), 0xFFFFFFu);
  EXPECT_EQ(eq::equipment_manager::get_grade_color_str(4), "CC00FF");
  EXPECT_EQ(eq::equipment_manager::get_grade_color_str(9), "FFFFFF");
  const std::string deck = s.str_deck_name(47);
  // Only the two parts that matter are looked for, so the wording around them may change.
  EXPECT_NE(deck.find("제작서"), std::string::npos) << deck;
  EXPECT_NE(deck.find(facade().get_name(47)), std::string::npos) << deck;
  EXPECT_EQ(s.str_deck_name(-1), "");
  EXPECT_EQ(s.str_deck_name(9999), "");
}

TEST_F(equipment_texts, stat_ranges_in_their_shown_form) {
  const auto& s = facade().str();
  using range = eq::stat_data::equipment_stat_minmax_data;
  EXPECT_EQ(s.str_stat_min_max(nullptr, false), "");
  const range attack(0, 10, 18);
  EXPECT_EQ(s.str_stat_min_max(&attack, false), "10~18");
  // 10.2 and 9.8 both round to 10, and a range whose two ends look alike is shown as one value.
  const range same_shown(0, 10.2, 9.8);
  EXPECT_EQ(s.str_stat_min_max(&same_shown, false), "10");
  // Stat 8 is shown in percent: 0.05 becomes 5 and 0.07 becomes 7, with one sign at the end.
  const range dodge(8, 0.05, 0.07);
  EXPECT_EQ(s.str_stat_min_max(&dodge, false), "5~7%");
  // One decimal is kept and a trailing zero is dropped: 1.04 gives 1 and 1.26 gives 1.3.
  const range speed(5, 1.04, 1.26);
  EXPECT_EQ(s.str_stat_min_max(&speed, true), "1~1.3초");
}

TEST_F(equipment_texts, conversions_and_the_random_item_of_a_base) {
  struct row {
    int type, part;
  };
  for (const row r : {row{0, 0}, row{1, 1}, row{2, 3}, row{3, 2}}) {
    EXPECT_EQ(eq::equipment_manager::convert_type_to_part(r.type), r.part);
    EXPECT_EQ(eq::equipment_manager::convert_part_to_type(r.part), r.type);
  }
  // Part 4 is the second ring place. It leads to type 2, but type 2 leads back to part 3, so the
  // two conversions are not exact opposites.
  EXPECT_EQ(eq::equipment_manager::convert_part_to_type(4), 2);
  EXPECT_EQ(eq::equipment_manager::convert_type_to_part(4), -1);
  EXPECT_EQ(eq::equipment_manager::convert_part_to_type(5), -1);
  EXPECT_EQ(facade().get_random_equipment_index_using_base_index(-1), -1);
  EXPECT_EQ(facade().get_random_equipment_index_using_base_index(9999), -1);
  // The draw is random, so only the limits of base 149 are checked; they hold for each result and
  // the test cannot fail by chance.
  for (int i = 0; i < 20; ++i) {
    const int drawn = facade().get_random_equipment_index_using_base_index(149);
    EXPECT_GE(drawn, 209);
    EXPECT_LE(drawn, 263);
  }
  auto& sniper = vesk::logic::converter::converter_equipment_sniper_pet_manager::getInstance();
  // Ring numbers and pet numbers do not keep a fixed distance: 227 is 18 after the first ring but
  // belongs to pet 21. The mapping therefore has to be looked up and cannot be worked out by
  // subtracting 209.
  EXPECT_EQ(sniper.get_pet_index(227), 21);
  EXPECT_EQ(sniper.get_pet_index(263), 64);
  EXPECT_EQ(sniper.get_pet_index(208), -1);
  // Pet 16 has no ring, one of the gaps that cause the shift.
  EXPECT_EQ(sniper.get_equipment_index(16), -1);
  EXPECT_EQ(sniper.get_equipment_index(0), 209);
}

TEST_F(equipment_texts, the_lock_and_uniqueness_guards) {
  std::vector<std::string> popups;
  vesk::test::fake<vesk::test::fake_popup>().on_show_popup = [&](int in_kind, const std::string& in_key,
                                                                 const std::string&, std::function<void()>) {
    // Kind and key are joined into one string, so a single comparison at the end covers content,
    // number and order of the popups.
    popups.push_back(std::to_string(in_kind) + " " + in_key);
    return true;
  };
  const int sword = inventory().add_item_using_data_index(47, false, false);
  const int unique = inventory().add_item_using_data_index(56, false, false);
  // No item has inventory index 77, so all three calls refuse, and the empty popup list below
  // shows that they do so silently.
  EXPECT_FALSE(facade().check_lock_for_action(77));
  EXPECT_FALSE(facade().check_unique_for_remove(77, true));
  EXPECT_FALSE(facade().toggle_lock(77));
  EXPECT_TRUE(facade().check_lock_for_action(sword));
  EXPECT_TRUE(facade().check_unique_for_remove(sword, true));
  EXPECT_TRUE(popups.empty());
  ASSERT_TRUE(facade().toggle_lock(sword));
  EXPECT_FALSE(facade().check_lock_for_action(sword));
  // The flag picks the popup: true names selling and false names disassembling. The refusal is the
  // same for both.
  EXPECT_FALSE(facade().check_unique_for_remove(unique, true));
  EXPECT_FALSE(facade().check_unique_for_remove(unique, false));
  EXPECT_EQ(popups, (std::vector<std::string>{"2 EQUIPMENT_UNLOCK_FIRST", "2 EQUIPMENT_NOT_ENABLE_SELL",
                                              "2 EQUIPMENT_NOT_ENABLE_DISASSEMBLE"}));
  // A second toggle takes the lock off again, and the guard lets the item pass as before.
  ASSERT_TRUE(facade().toggle_lock(sword));
  EXPECT_TRUE(facade().check_lock_for_action(sword));
}

}  // namespace
