// The browse list of the card browsers: which records each pick kind lists and in what
// order, lists of given indexes, refusals that keep the previous list, and the position
// questions the arrows ask.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/data/local_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/brief/util/util_show_type.h"
#include "contents/equipment_screens_fixture.h"

namespace vesk::equipment_screens_test {
namespace {

using contents::equipment::ui::brief::util::util_show_type;

// Needs no popup: the lists are built straight from the equipment tables that the shared fixture
// makes available.
class browse_order_test : public equipment_screens_fixture {};

// The grades of the list in order, checking on the way that every record is drawable and
// of the type.
std::vector<int32_t> grades_of(const util_show_type& in_list, int32_t in_type) {
  std::vector<int32_t> out;
  auto& eq = contents::equipment::logic::equipment_manager::getInstance();
  for (int32_t i = 0; i < in_list.size(); ++i) {
    const auto record = eq.get_data(in_list.get_equipment_index(i));
    // An empty result makes the caller's size check fail, so a missing record cannot pass
    // unnoticed.
    if (!record) return {};
    EXPECT_TRUE(record->pick_enable()) << record->index();
    EXPECT_EQ(eq.get_base_data(record->base_index())->type(), in_type) << record->index();
    out.push_back(record->grade());
  }
  return out;
}

TEST_F(browse_order_test, pick_kinds_list_the_drawable_records_of_their_grades_best_first) {
  // Counted from the shipped table: drawable rings are 20 C, 12 B, 18 A and 6 SET plus
  // 20 D; drawable shields 11 A and 6 SET.
  struct row {
    // lowest_grade is the grade expected at the end of the list, since the order runs from best to
    // worst.
    int32_t type, show_type, size, lowest_grade;
  };
  // For rings, kind 1 drops the D grade: 20 + 12 + 18 + 6 = 56. Kind 2 also drops C, leaving 36,
  // and kind 3 keeps A and SET, 24. Kind 10 takes all 76. Shields of kind 3 are 11 + 6 = 17.
  for (const row r : {row{2, 1, 56, 1}, row{2, 2, 36, 2}, row{2, 3, 24, 3}, row{2, 10, 76, 0}, row{1, 3, 17, 3}}) {
    util_show_type list;
    ASSERT_TRUE(list.refresh(r.type, r.show_type));
    EXPECT_EQ(list.size(), r.size) << r.show_type;
    const auto grades = grades_of(list, r.type);
    // Has to stop the test on a mismatch, because front() and back() below need a list that is not
    // empty.
    ASSERT_EQ(grades.size(), static_cast<std::size_t>(r.size));
    EXPECT_EQ(grades.front(), 4) << "SET first";
    EXPECT_EQ(grades.back(), r.lowest_grade);
    // Read from the back the grades must not fall, so 4, 4, 3 passes as 3, 4, 4. Equal grades may
    // stand side by side.
    EXPECT_TRUE(std::is_sorted(grades.rbegin(), grades.rend())) << r.show_type;
  }
}

TEST_F(browse_order_test, ring_sniper_lists_its_base_in_table_order_whatever_the_type) {
  util_show_type rings, weapons;
  ASSERT_TRUE(rings.refresh(2, 11));
  // Asks with a different type on purpose: kind 11 ignores it and yields the same run of records,
  // 209 to 263.
  ASSERT_TRUE(weapons.refresh(0, 11));
  ASSERT_EQ(rings.size(), 55);
  ASSERT_EQ(weapons.size(), 55);
  for (int32_t i = 0; i < rings.size(); ++i) {
    EXPECT_EQ(rings.get_equipment_index(i), 209 + i);
    EXPECT_EQ(weapons.get_equipment_index(i), 209 + i);
  }
}

TEST_F(browse_order_test, refusals_keep_the_previous_list) {
  util_show_type list;
  // One list takes all the refusals in turn, so the size of 0 below holds for each of them.
  for (int32_t kind : {0, 4, 9, 12, -1}) EXPECT_FALSE(list.refresh(2, kind)) << kind;
  EXPECT_EQ(list.size(), 0);
  EXPECT_EQ(list.get_equipment_index(0), -1);
  EXPECT_EQ(list.get_item_index(12), -1);

  const std::vector<int32_t> indexes = {12, 777, 40};
  // Gives the list something to lose: two of the three indexes exist, and the three refusals that
  // follow must leave both in place.
  ASSERT_TRUE(list.refresh_using_equipment_index_vec(&indexes));
  const std::vector<int32_t> empty;
  EXPECT_FALSE(list.refresh_using_equipment_index_vec(&empty));
  EXPECT_FALSE(list.refresh_using_equipment_index_vec(nullptr));
  EXPECT_FALSE(list.refresh(2, 0));
  EXPECT_EQ(list.size(), 2) << "still the list of 12 and 40";
  list.clear();
  EXPECT_EQ(list.size(), 0);
}

TEST_F(browse_order_test, index_lists_skip_missing_records_and_keep_repeats) {
  struct row {
    std::vector<int32_t> indexes;
    std::vector<int32_t> listed;
  };
  const row rows[] = {
      {{12, 777, 40}, {12, 40}},
      {{40, 12, 40}, {40, 12, 40}},
      {{777, 900}, {}},
  };
  for (const auto& r : rows) {
    util_show_type list;
    // Succeeds even for {777, 900}, where nothing is listed. Only a null or empty input is
    // refused, not one whose records are all missing.
    ASSERT_TRUE(list.refresh_using_equipment_index_vec(&r.indexes));
    std::vector<int32_t> listed;
    for (int32_t i = 0; i < list.size(); ++i) listed.push_back(list.get_equipment_index(i));
    EXPECT_EQ(listed, r.listed);
    // One past the last position answers -1 rather than reading beyond the list.
    EXPECT_EQ(list.get_equipment_index(list.size()), -1);
  }
  util_show_type list;
  const std::vector<int32_t> repeated = {40, 12, 40};
  ASSERT_TRUE(list.refresh_using_equipment_index_vec(&repeated));
  EXPECT_EQ(list.get_item_index(40), 0) << "the first position";
  EXPECT_EQ(list.get_item_index(12), 1);
  EXPECT_EQ(list.get_item_index(777), -1);
  EXPECT_EQ(list.get_item_index(-1), -1);
  EXPECT_EQ(list.get_equipment_index(-1), -1);
}

}  // namespace
}  // namespace vesk::equipment_screens_test
