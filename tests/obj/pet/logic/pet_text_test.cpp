// Pet texts built from the text table: types, star counts, names with job title and
// duplicate count, the one-line profile and the choice-ticket names.
#include <gtest/gtest.h>

#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "support/harness.h"

namespace {

using vesk::obj::pet::logic::pet_manager;

// The expected strings are the Korean texts of language 0, so that language is selected after the
// reset, where the reset can't undo it. Resetting on both sides keeps singleton state from passing
// between tests.
class pet_text : public ::testing::Test {
 protected:
  void SetUp() override {
    vesk::test::reset_all();
    vesk::logic::lang::lang_manager::getInstance().set_lang(0);
  }
  void TearDown() override { vesk::test::reset_all(); }
  static pet_manager& manager() { return pet_manager::getInstance(); }
};

TEST_F(pet_text, types_and_ticket_names) {
  // Types 0 to 5 and the separate 99 have a text; 6, just past the run, and -1 give an empty
  // string, not a neighbour's name.
  const std::pair<int, std::string> types[] = {{0, "공격형"},       {1, "마법형"}, {2, "방어형"},
                                               {3, "보조형"},       {4, "소환형"}, {5, "특수형"},
                                               {99, "Raccon type"}, {6, ""},       {-1, ""}};
  for (const auto& [type, text] : types) EXPECT_EQ(manager().str_type(type), text) << type;
  // The ticket numbers have gaps: 3 and 4 lie between named ones yet stay empty.
  const std::pair<int, std::string> tickets[] = {
      {2, "용병 선택권"}, {5, "1~3성 용병 선택권"}, {6, "4~5성 용병 선택권"}, {0, ""}, {3, ""}, {4, ""}, {8, ""}};
  for (const auto& [type, text] : tickets) EXPECT_EQ(manager().str_pick_type(type), text) << type;
}

TEST_F(pet_text, names_stars_and_profile) {
  EXPECT_EQ(manager().str_star(4), "4성");
  EXPECT_EQ(manager().str_full_name("기사", "로엔"), "기사 '로엔'");
  // A count of 0 drops the suffix, giving the same text as str_full_name.
  EXPECT_EQ(manager().str_full_name_count("기사", "로엔", 0), "기사 '로엔'");
  EXPECT_EQ(manager().str_full_name_count("기사", "로엔", 3), "기사 '로엔'(3장 보유)");
  // The attack type is the second argument: 0 reads "공격형" as in str_type(0), while the 1 in front
  // gives "원거리". Swapped, the call would ask for type 1, the magic one.
  EXPECT_EQ(manager().str_range_type(1, 0), "원거리 공격형");
  EXPECT_EQ(manager().str_name(999), "");
  EXPECT_EQ(manager().str_name(5), manager().get_name(5));
  // Without this check, two empty strings would satisfy the comparison above.
  EXPECT_FALSE(manager().str_name(5).empty());
  // Pet 5: ground, long range, support type.
  EXPECT_EQ(manager().str_info_etc(manager().get_data(5).get()), "지상/원거리/보조형");
  EXPECT_EQ(manager().str_info_etc(nullptr), "");
}

}  // namespace
