// Stat items and the three value calculations: hand-computed final, origin and
// infinity values, bounds, entry rules, the reset and copy rules, and the undo of
// any set of buffs in any order.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "obj/unit/stat/buff_enum.h"
#include "obj/unit/stat/item/stat_item_attack.h"
#include "obj/unit/stat/item/stat_item_attack_speed.h"
#include "obj/unit/stat/item/stat_item_critical_prob.h"
#include "obj/unit/stat/item/stat_item_dodge_prob.h"
#include "obj/unit/stat/item/stat_item_hp.h"

using namespace vesk::obj::unit::stat;
using namespace vesk::obj::unit::stat::item;

namespace {
constexpr int32_t INF = buff_enum::ID_TYPE_INFINITY;
constexpr int32_t REV = buff_enum::ID_TYPE_INFINITY_REVISE;
}  // namespace

TEST(stat_item, multiplicative_final_and_infinity) {
  stat_item_attack a;
  a.set_origin_value(100);
  ASSERT_TRUE(a.buff(0.1, INF));
  ASSERT_TRUE(a.buff(0.1, INF));
  ASSERT_TRUE(a.buff(0.3, 5));
  ASSERT_TRUE(a.buff(1, REV));
  ASSERT_TRUE(a.add_buff_value(5));
  EXPECT_DOUBLE_EQ(a.value(), 305);
  EXPECT_DOUBLE_EQ(a.origin_add_infinity_value(), 240);
  EXPECT_DOUBLE_EQ(a.total_buff_ratio(), 0.5);  // revise left out, permanent kept
  // A flat add raises the final value only.
  ASSERT_TRUE(a.add_buff_value(5));
  EXPECT_DOUBLE_EQ(a.value(), 310);
  EXPECT_DOUBLE_EQ(a.origin_add_infinity_value(), 240);
}

TEST(stat_item, interval_divides_and_slows_only_slow) {
  struct row {
    std::vector<double> ratios;
    double expected;
  };
  // Sums at or below -1 divide by 0.1: the slowest interval, never a faster one.
  const row rows[] = {{{0.2}, 1.0},  {{-0.5}, 2.4}, {{-0.5, -0.5}, 12}, {{-1, -0.5}, 12},
                      {{-0.95}, 12}, {{-0.8}, 6},   {{9}, 0.12},        {{20}, 0.1}};
  for (const auto& r : rows) {
    stat_item_attack_speed s;
    s.set_origin_value(1.2);
    int32_t id = 1;
    for (double ratio : r.ratios) ASSERT_TRUE(s.buff(ratio, id++));
    EXPECT_NEAR(s.value(), r.expected, 1e-12) << "first ratio " << r.ratios[0];
  }
  // The slower the sum, the longer the interval, through the whole range.
  double last = 0;
  for (double t = 1; t >= -3; t -= 0.05) {
    stat_item_attack_speed s;
    s.set_origin_value(1.2);
    ASSERT_TRUE(s.buff(t == 0 ? 1e-9 : t, 1));
    EXPECT_GE(s.value(), last) << "sum " << t;
    last = s.value();
  }
}

TEST(stat_item, interval_origin_bonus_and_flat_add) {
  stat_item_attack_speed s;
  s.set_origin_value(1.1);
  ASSERT_TRUE(s.buff_origin(0.1));  // an equipment attack-speed stat is a ratio
  EXPECT_NEAR(s.origin_value(), 1.0, 1e-12);
  EXPECT_NEAR(s.value(), 1.0, 1e-12);
  EXPECT_DOUBLE_EQ(s.origin_buff_value(), 0);
  ASSERT_TRUE(s.add_buff_value(0.5));
  EXPECT_NEAR(s.value(), 1.0, 1e-12);
}

TEST(stat_item, additive_bounds_and_origin_ratio) {
  stat_item_critical_prob c;
  c.set_origin_value(0.05);
  ASSERT_TRUE(c.buff(0.9, 3));
  EXPECT_DOUBLE_EQ(c.value(), 0.8);
  c.set_origin_value(0.9);
  EXPECT_DOUBLE_EQ(c.origin_value(), 0.8);

  stat_item_dodge_prob d;
  d.set_origin_value(0.05);
  ASSERT_TRUE(d.buff_origin(0.03));
  EXPECT_NEAR(d.origin_value(), 0.08, 1e-12);
  EXPECT_NEAR(d.value(), 0.08, 1e-12);
  EXPECT_NEAR(d.origin_add_infinity_value(), 0.08, 1e-12);
}

TEST(stat_item, hp_lower_bound_applies_to_stores_not_reset) {
  stat_item_hp h;
  h.set_origin_value(0);
  EXPECT_DOUBLE_EQ(h.value(), 1);
  h.reset();
  EXPECT_DOUBLE_EQ(h.value(), 0);
}

TEST(stat_item, entry_rules) {
  stat_item_attack a;
  a.set_origin_value(100);
  EXPECT_TRUE(a.buff(0.2, 5));
  EXPECT_FALSE(a.buff(0.5, 5));  // a timed id stands once
  EXPECT_FALSE(a.buff(0.5, -1));
  EXPECT_FALSE(a.buff(0, 6));
  EXPECT_DOUBLE_EQ(a.value(), 120);
  EXPECT_TRUE(a.buff(0.1, INF));
  EXPECT_TRUE(a.buff(0.3, INF));
  EXPECT_DOUBLE_EQ(a.get_buff_ratio(INF), 0.4);
  EXPECT_TRUE(a.restore(INF));  // only the first permanent entry goes
  EXPECT_DOUBLE_EQ(a.get_buff_ratio(INF), 0.3);
  EXPECT_DOUBLE_EQ(a.origin_add_infinity_value(), 130);
  EXPECT_FALSE(a.restore(7));
  EXPECT_FALSE(a.restore(-1));
  EXPECT_FALSE(a.add_buff_value(0));
  EXPECT_FALSE(a.buff_origin(0));
}

TEST(stat_item, reset_buff_keeps_permanent_and_may_defer_recompute) {
  stat_item_attack a;
  a.set_origin_value(100);
  ASSERT_TRUE(a.buff(0.1, INF));
  ASSERT_TRUE(a.buff(0.5, 5));
  ASSERT_TRUE(a.buff(1, REV));
  a.reset_buff(true, false);
  EXPECT_DOUBLE_EQ(a.value(), 320);  // still shows the dropped timed buff
  ASSERT_EQ(a.buff_vec().size(), 2u);
  a.reset_buff(true, true);
  EXPECT_DOUBLE_EQ(a.value(), 220);
  a.reset_buff(false, true);
  EXPECT_DOUBLE_EQ(a.value(), 100);
}

TEST(stat_item, clone_copies_values_entries_and_flat_sum) {
  stat_item_attack src;
  src.set_origin_value(100);
  ASSERT_TRUE(src.buff(0.2, INF));
  ASSERT_TRUE(src.add_buff_value(50));
  stat_item_attack copy;
  ASSERT_TRUE(copy.clone(&src));
  EXPECT_DOUBLE_EQ(copy.value(), 170);
  EXPECT_EQ(copy.buff_vec(), src.buff_vec());
  // A timed buff in battle recomputes the copy: the flat value of the abilities stays.
  ASSERT_TRUE(copy.buff(0.1, 4));
  EXPECT_DOUBLE_EQ(copy.value(), 180);
  EXPECT_FALSE(copy.clone(nullptr));
}

TEST(stat_item, any_undo_order_restores_exactly) {
  // A stat with permanent entries, then timed and revise buffs taken off in every order.
  const std::vector<std::pair<int32_t, double>> buffs = {{3, 0.37}, {8, -0.21}, {REV, 0.13}, {11, 0.071}};
  for (int kind = 0; kind < 2; ++kind) {
    std::vector<size_t> order = {0, 1, 2, 3};
    do {
      std::unique_ptr<stat_item_abstract> s;
      if (kind == 0)
        s = std::make_unique<stat_item_attack>();
      else
        s = std::make_unique<stat_item_attack_speed>();
      s->set_origin_value(kind == 0 ? 123.456 : 1.37);
      ASSERT_TRUE(s->buff(0.1, INF));
      if (kind == 0) {
        ASSERT_TRUE(s->add_buff_value(7.25));
      }
      const double value = s->value(), infinity = s->origin_add_infinity_value();
      for (const auto& [id, ratio] : buffs) ASSERT_TRUE(s->buff(ratio, id));
      for (size_t i : order) ASSERT_TRUE(s->restore(buffs[i].first));
      EXPECT_EQ(s->value(), value);
      EXPECT_EQ(s->origin_add_infinity_value(), infinity);
    } while (std::next_permutation(order.begin(), order.end()));
  }
}
