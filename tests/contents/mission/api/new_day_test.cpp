/*
 * Joins named renewals to the shared new_day singleton, each with an order number, runs them once
 * and compares the sequence. Order 10 runs before the two at 90, and joining under an owner
 * already present leaves just the newer callback to run.
 */
#include "contents/mission/api/new_day.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vesk::contents::mission::api::new_day;

TEST(new_day, renewals_run_by_order_and_a_second_join_replaces_the_first) {
  auto& day = new_day::getInstance();
  std::vector<std::string> ran;
  day.join(
      "test_late", [&] { ran.push_back("late"); }, 90);
  day.join(
      "test_early", [&] { ran.push_back("early-old"); }, 10);
  day.join(
      "test_same_order", [&] { ran.push_back("same"); }, 90);
  day.join(
      "test_early", [&] { ran.push_back("early"); }, 10);
  day.run();
  EXPECT_EQ(ran, (std::vector<std::string>{"early", "late", "same"}));
  // The joined renewals are wiring: leave none behind for other tests of the program.
  for (const auto* owner : {"test_late", "test_early", "test_same_order"}) day.join(owner, nullptr, 0);
}

}  // namespace
