/*
 * Queues cleanup callbacks and runs them in the order they were added when the current test ends.
 */
#include "support/test_tables.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vesk::test {

namespace {

std::vector<std::function<void()>>& pending() {
  static std::vector<std::function<void()>> forgets;
  return forgets;
}

class forget_after_test : public ::testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const ::testing::TestInfo&) override {
    // Moved out first, so a callback that calls after_test cannot disturb the loop.
    auto forgets = std::move(pending());
    pending().clear();
    for (auto& forget : forgets) forget();
  }
};

}  // namespace

void after_test(std::function<void()> in_forget) {
  // The static appends the listener once; gtest then owns it.
  static const bool listening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new forget_after_test);
    return true;
  }();
  (void)listening;
  pending().push_back(std::move(in_forget));
}

}  // namespace vesk::test
