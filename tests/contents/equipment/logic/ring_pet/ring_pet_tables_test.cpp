// Ring pet kinds: the shipped tables as the kinds read them, the pet lookups and the
// grade colours.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "conf.h"
#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "contents/ring_pet_fixture.h"
#include "logic/lang/lang_manager.h"
#include "support/test_tables.h"

namespace {

using nlohmann::json;
using ring_pet_rows = vesk::test::rp::data::local_data;

// Reads ring pet kinds from their table singleton, whose records gather stat ranges and ability
// candidates from further tables, then asks the facade for colours, pictures, names and the lock
// guard. The tables are shared by the whole process. One test loads a single row over the stat
// table, so the counts and ranges expected elsewhere hold only while the shipped rows are in
// place.
class ring_pet_tables : public vesk::test::ring_pet_fixture {};

TEST_F(ring_pet_tables, kinds_stat_slots_and_ability_candidates) {
  auto& table = ring_pet_rows::getInstance();
  // The total is kind 0, the normal one, plus the unique kinds 1 to 60 that the loops below walk.
  ASSERT_EQ(table.item_size(), 61);
  const auto normal = table.get_data_using_index(0);
  ASSERT_TRUE(normal);
  EXPECT_EQ(normal->grade(), 0);
  EXPECT_EQ(normal->pet_index(), -1);
  EXPECT_FALSE(normal->stat()) << "no main stat";
  EXPECT_EQ(normal->ability_count_min(), 0);
  EXPECT_EQ(normal->ability_count_max(), 0);
  // A kind without abilities gives no vector at all rather than an empty one, so callers must test
  // the result before dereferencing it.
  EXPECT_FALSE(normal->ability_vec());
  EXPECT_EQ(normal->add_stat_count_min(), 2);
  EXPECT_EQ(normal->add_stat_count_max(), 3);
  // Slots 1-10 hold stats 0, 1, 2, 3, 4, 5, 7, 6, 8, 9.
  std::vector<int> ids;
  // Collected in list order, because the order is part of the check: the seventh entry is stat 7
  // and the eighth stat 6, so a position in the list cannot stand in for a stat index.
  for (const auto& r : *normal->add_stat_vec()) ids.push_back(r.index());
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4, 5, 7, 6, 8, 9}));
  EXPECT_DOUBLE_EQ(normal->get_stat_data(4)->value_max(), 800);
  for (int kind : {1, 9, 10, 60}) {
    const auto unique = table.get_data_using_index(kind);
    ASSERT_TRUE(unique) << kind;
    EXPECT_EQ(unique->grade(), 1);
    EXPECT_EQ(unique->add_stat_count_max(), 4) << kind;
    EXPECT_DOUBLE_EQ(unique->get_stat_data(4)->value_max(), 2000) << kind;
    EXPECT_DOUBLE_EQ(unique->get_stat_data(7)->value_max(), 0.15) << kind;
    EXPECT_EQ(unique->ability_count_max(), 1);
  }
  // The candidate list is separate from the number of abilities granted: kind 1 has a maximum of 1
  // yet lists two candidates.
  for (int kind = 1; kind <= 60; ++kind)
    EXPECT_EQ(table.get_data_using_index(kind)->ability_vec()->size(), kind == 37 || kind == 38 ? 1u : 2u) << kind;
  // Pool 0 holds details 0 and 1, pool 12 details 24 and 25; pool 37 only detail 73.
  EXPECT_EQ((*table.get_data_using_index(1)->ability_vec())[0].index(), 279);
  EXPECT_EQ((*table.get_data_using_index(1)->ability_vec())[1].index(), 280);
  EXPECT_DOUBLE_EQ((*table.get_data_using_index(1)->ability_vec())[1].cooltime_max(), 30);
}

TEST_F(ring_pet_tables, lookups_by_pet) {
  auto& table = ring_pet_rows::getInstance();
  // For a pet index, -1 is a real key and not a failed lookup, because kind 0 carries it.
  EXPECT_EQ(table.get_data_using_pet_index(-1)->index(), 0);
  EXPECT_FALSE(table.get_data_using_pet_index(50));
  // Pet and kind indexes are different numbers that sometimes coincide: pet 17 is kind 1, while
  // pet 60 is kind 60.
  EXPECT_EQ(table.get_data_using_pet_index(17)->index(), 1);
  EXPECT_EQ(table.get_data_using_pet_index(60)->index(), 60);
  // Pet 50 has no kind and is dropped without failing the rest. Pet 12 comes back ahead of pet 17
  // although pet 17 is kind 1, so the result does not follow kind order.
  const auto vec = table.get_data_vec_using_pet_index({12, 50, 17});
  ASSERT_TRUE(vec);
  ASSERT_EQ(vec->size(), 2u);
  EXPECT_EQ((*vec)[0]->pet_index(), 12);
  EXPECT_EQ((*vec)[1]->pet_index(), 17);
  // An empty request gives no vector, unlike a request in which some pets match.
  EXPECT_FALSE(table.get_data_vec_using_pet_index({}));
  EXPECT_EQ(table.get_data_vec_using_grade(1)->size(), 60u);
  EXPECT_FALSE(table.get_data_vec_using_grade(-1));
  auto& facade = vesk::test::rp::ring_pet_manager::getInstance();
  // Grade 0 and the grades outside the table share the white fallback, so a caller cannot tell an
  // unknown grade from its colour.
  for (int grade : {2, -1, 0}) {
    EXPECT_EQ(facade.get_grade_color(grade), 0xFFFFFFu) << grade;
    EXPECT_EQ(facade.get_grade_color_str(grade), "FFFFFF") << grade;
  }
  EXPECT_EQ(facade.get_grade_color(1), 0xFF6B6Bu);
  EXPECT_EQ(facade.get_grade_color_str(1), "FF6B6B");
}

TEST_F(ring_pet_tables, a_reversed_range_takes_its_maximum_in_release) {
  // The mode is switched before the load, so both loading the row and reading its reversed range
  // happen without those checks.
  vesk::conf::select_mode(vesk::conf::MODE_RELEASE_MOBILE);  // no debug checks
  // Slots 1 and 3 are filled and slot 2 is left out. Slot 3 gives stat 2 a minimum of 70 above its
  // maximum of 40.
  const json row = {{"e_i", 0},   {"s_i", -1},   {"s_mi", -1},  {"s_ma", -1}, {"as_mn", 1},   {"as_mx", 2},
                    {"as1_i", 0}, {"as1_mi", 5}, {"as1_ma", 9}, {"as3_i", 2}, {"as3_mi", 70}, {"as3_ma", 40}};
  ASSERT_TRUE(
      ::vesk::test::load_test_table(vesk::test::rp::data::stat_local_data::getInstance(), json::array({row}).dump()));
  const auto normal = ring_pet_rows::getInstance().get_data_using_index(0);
  // The absent slot 2 leaves no placeholder, so the list has two entries.
  ASSERT_EQ(normal->add_stat_vec()->size(), 2u) << "the list is replaced by the second row";
  // The argument is a stat index and not a list position: stat 2 sits second in a list of two. Its
  // range 70 to 40 collapses to 40 to 40.
  EXPECT_DOUBLE_EQ(normal->get_stat_data(2)->value_min(), 40);
  EXPECT_DOUBLE_EQ(normal->get_stat_data(2)->value_max(), 40);
}

}  // namespace

namespace {

TEST_F(ring_pet_tables, pictures_names_and_the_lock_guard) {
  auto& facade = vesk::test::rp::ring_pet_manager::getInstance();
  const std::string base = vesk::conf::cdnurl() + "images/overview_img/ring_pet/";
  EXPECT_EQ(facade.get_icon_path(0, 9), base + "0.png");
  EXPECT_EQ(facade.get_icon_path(1, 4), base + "1.png");
  // For grade 1 the second argument changes the picture between 4 and 5, while grade 0 keeps its
  // picture even at 9.
  EXPECT_EQ(facade.get_icon_path(1, 5), base + "2.png");
  EXPECT_EQ(facade.get_icon_path(2, 5), "");
  EXPECT_EQ(facade.get_icon_path_using_index(7), base + "1.png");
  // An index outside the table gives an empty path, not the bare folder address.
  EXPECT_EQ(facade.get_icon_path_using_index(99), "");
  const std::string& pick = vesk::logic::lang::lang_manager::getInstance().get_text_using_str("RING_PET_PICK");
  // The suffix is one higher than the argument, so 2 reads "_3". Values out of range, such as 6
  // and -1, fall back to the text without a suffix.
  EXPECT_EQ(facade.str_name(2), pick + "_3");
  EXPECT_EQ(facade.str_name(6), pick);
  EXPECT_EQ(facade.str_name(-1), pick);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(ring_pet_rows::getInstance().get_data_using_index(1)->name().rfind(
                vesk::logic::lang::lang_manager::getInstance().get_text_using_str("RING_PET_UNIQUE") + " (", 0),
            0u)
      << "a unique ring pet is named after its pet";

  std::vector<std::string> popups;
  // The hook records each popup key. It holds a reference to a local vector, so it must not be
  // called once this test body has ended.
  vesk::test::fake<vesk::test::fake_popup>().on_show_popup = [&](int, const std::string& in_key, const std::string&,
                                                                 std::function<void()>) {
    popups.push_back(in_key);
    return true;
  };
  // An index nobody owns is refused silently, whereas a locked one is refused with a popup.
  EXPECT_FALSE(facade.check_lock_for_action(0)) << "absent";
  EXPECT_TRUE(popups.empty());
  const int index = own_ring_pet(0);
  EXPECT_TRUE(facade.check_lock_for_action(index));
  ASSERT_TRUE(facade.toggle_lock(index));
  EXPECT_FALSE(facade.check_lock_for_action(index));
  // One key in total shows that the refusal of the locked pet raised a popup and that the earlier
  // call on the unlocked pet raised none.
  EXPECT_EQ(popups, (std::vector<std::string>{"EQUIPMENT_UNLOCK_FIRST"}));
  // Read from the stored group, where pets are keyed by their index as text, so the lock must have
  // left memory and reached the save.
  EXPECT_TRUE(stored_group("ring_pet_data")["i"][std::to_string(index)]["i_l"]) << "the lock is saved";
}

}  // namespace
