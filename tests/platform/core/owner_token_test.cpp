/*
 * Checks that a callable wrapped by an owner_token's guard() stops working once the token is
 * renewed, assigned to or destroyed. Each test counts runs, so a dropped call shows up as a
 * missing amount in the sum.
 */
#include "platform/core/owner_token.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using vesk::platform::owner_token;

TEST(OwnerTokenTest, GuardedCallsRunOnlyWhileTheTokenLivesAndWasNotRenewed) {
  int runs = 0;
  auto owner = std::make_unique<owner_token>();
  std::function<void(int)> before = owner->guard([&](int in_n) { runs += in_n; });
  std::function<int()> answer = owner->guard([] { return 7; });
  before(1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(answer(), 7);

  owner->renew();  // what was guarded before is dropped, what comes after runs
  std::function<void(int)> after = owner->guard([&](int in_n) { runs += in_n; });
  before(10);
  after(100);
  // 1 from the first call plus 100 from the new guard; the 10 was dropped.
  EXPECT_EQ(runs, 101);
  EXPECT_EQ(answer(), 0) << "a dropped call answers a default value";

  owner.reset();
  after(1000);
  EXPECT_EQ(runs, 101);
}

TEST(OwnerTokenTest, ACopiedOwnerKeepsNoneOfTheOriginalsCalls) {
  int runs = 0;
  owner_token original;
  auto call = original.guard([&] { ++runs; });
  {
    owner_token copy = original;
    auto copy_call = copy.guard([&] { runs += 10; });
    copy_call();
  }
  call();
  // 10 from the copy plus 1 from the original, whose guard outlives the copy.
  EXPECT_EQ(runs, 11);
  owner_token other;
  other = original;  // assignment silences the target's own calls
  auto other_call = other.guard([&] { runs += 100; });
  other = original;
  other_call();
  call();
  // Only the original's call adds 1 to 11; the other one would have added 100.
  EXPECT_EQ(runs, 12);
}
