/*
 * Checks a last-in-first-out record of fallen units: pop takes out the newest entry, remove takes
 * out the oldest one matching type and index, and is_hero_dead holds while a heroine entry lies
 * anywhere in the stack.
 */
#include <gtest/gtest.h>

#include <memory>

#include "obj/team/util/util_dead_index.h"

namespace {

using vesk::obj::team::data::unit_index_lv_data;
using vesk::obj::team::util::util_dead_index;

std::shared_ptr<unit_index_lv_data> entry(int in_type, int in_index, int in_lv = 1) {
  return std::make_shared<unit_index_lv_data>(in_type, in_index, in_lv);
}

TEST(unit_dead_stack, newest_pops_first_and_remove_takes_the_oldest) {
  util_dead_index s;
  EXPECT_EQ(s.pop(), nullptr);
  EXPECT_FALSE(s.reset());
  EXPECT_FALSE(s.add(nullptr));

  s.add(entry(1, 3, 10));  // A
  s.add(entry(2, 5, 20));  // B
  EXPECT_EQ(*s.pop(), unit_index_lv_data(2, 5, 20));
  // Only a look: A stays in the stack, as the count of 1 confirms.
  EXPECT_EQ(*s.get_last_dead_index(), unit_index_lv_data(1, 3, 10));
  EXPECT_EQ(s.count(), 1);

  // Two entries of one unit: remove takes the older (level 1), pop still gives the newer.
  s.add(entry(2, 7, 1));
  s.add(entry(2, 7, 2));
  EXPECT_TRUE(s.remove(2, 7));
  EXPECT_FALSE(s.remove(2, 99));
  EXPECT_EQ(s.pop()->lv(), 2);
  // A is what remains: three entries, less one removed and one popped.
  EXPECT_EQ(s.count(), 1);
}

TEST(unit_dead_stack, heroine_entry_counts_wherever_it_lies_and_dispose_silences) {
  util_dead_index s;
  s.add(entry(0, 9999));
  s.add(entry(1, 2));
  EXPECT_TRUE(s.is_hero_dead());
  EXPECT_TRUE(s.remove(0, 9999));
  EXPECT_FALSE(s.is_hero_dead());
  // Dispose is final, unlike a plain emptying: later adds are refused.
  s.dispose();
  EXPECT_FALSE(s.add(entry(1, 1)));
  EXPECT_EQ(s.pop(), nullptr);
  EXPECT_EQ(s.count(), 0);
}

}  // namespace
