// The ability tests the triggers ask: certain probabilities take no draw, missing
// records or units never pass.
#include <gtest/gtest.h>

#include "logic/ability/ability_stat_data.h"
#include "obj/unit/util/util_ability.h"
#include "platform/core/clock.h"

namespace {

using vesk::obj::unit::util::util_ability;

// Seeding twice with the same number makes the next draw known in advance. If one of the four
// certain checks took a draw, the 0.5 check would be judged on a later number than first. A draw
// equal to the probability passes.
TEST(unit_ability_checks, certain_probabilities_take_no_draw) {
  auto& checks = util_ability::getInstance();
  vesk::platform::seed_random(7);
  const double first = vesk::platform::random();
  vesk::platform::seed_random(7);
  EXPECT_FALSE(checks.is_prob_ok(0));
  EXPECT_FALSE(checks.is_prob_ok(-1));
  EXPECT_TRUE(checks.is_prob_ok(1));
  EXPECT_TRUE(checks.is_prob_ok(2));
  EXPECT_EQ(checks.is_prob_ok(0.5), first <= 0.5) << "the first draw of the seed is the one used";
}

// The record has probability 1, so its refusal can come only from the missing unit, not from a
// failed roll.
TEST(unit_ability_checks, missing_records_and_units_never_pass) {
  auto& checks = util_ability::getInstance();
  const vesk::logic::ability::ability_stat_data always(3, 1, 1);
  EXPECT_FALSE(checks.is_enable_use(nullptr, nullptr, 0, false));
  EXPECT_FALSE(checks.is_enable_use(&always, nullptr, 0, false));
  EXPECT_FALSE(checks.has_ability(nullptr, 3));
}

}  // namespace
