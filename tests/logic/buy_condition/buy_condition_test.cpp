// Purchase conditions against the player's progress, lists, test builds and texts.
#include <gtest/gtest.h>

#include "conf.h"
#include "logic/buy_condition/buy_condition_data.h"
#include "logic/buy_condition/buy_condition_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "support/fake_services.h"

using namespace vesk::logic::buy_condition;

namespace {

class buy_condition_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fakes read the fixture's fields at call time, so a test changes the progress just by
    // assigning to them. Stage 20 answers with main_, 21 with infinity_.
    vesk::test::fake<vesk::test::fake_dungeon>().on_get_max_stage_all_time = [this](int32_t d) {
      return d == 20 ? main_ : d == 21 ? infinity_ : 0;
    };
    vesk::test::fake<vesk::test::fake_rebirth>().on_rebirth_count = [this] { return rebirths_; };
  }
  void TearDown() override {
    // The fakes hold a pointer to this fixture, which is destroyed after the test, so they must
    // not stay registered.
    vesk::logic::services::registry::reset();
    // Undoes the mode a test has selected; a test build left on would make every condition hold in
    // the tests that follow.
    vesk::conf::clear();
  }
  int32_t main_ = 0, infinity_ = 0, rebirths_ = 0;
};

}  // namespace

TEST_F(buy_condition_fixture, thresholds_by_kind) {
  auto& m = buy_condition_manager::getInstance();
  struct row {
    int kind, threshold, main, infinity, rebirths;
    bool met;
  };
  const row rows[] = {
      {1, 1500, 1500, 0, 0, false},  {1, 1500, 1501, 0, 0, true},  // stages compare strictly
      {2, 300, 9999, 300, 0, false}, {2, 300, 0, 301, 0, true},
      {0, 3, 0, 0, 3, true},         {0, 3, 0, 0, 2, false},  // rebirths compare at least
      {3, 1, 9999, 9999, 9, false},  {-1, 0, 9999, 9999, 9, false},
  };
  // Each kind reads its own counter: kind 2 with threshold 300 stays unmet at 9999 main stages.
  // Kinds 3 and -1 are never met, however high the progress.
  for (const auto& r : rows) {
    main_ = r.main;
    infinity_ = r.infinity;
    rebirths_ = r.rebirths;
    EXPECT_EQ(m.is_enough_condition(r.kind, r.threshold), r.met) << r.kind << "/" << r.threshold;
  }
  // Kinds without a counter report -1, which cannot be mistaken for a progress of zero.
  EXPECT_EQ(m.get_current_count(5), -1);
  EXPECT_EQ(m.get_current_count(3), -1);
  EXPECT_FALSE(m.is_enough_condition_using_data(nullptr));

  main_ = 600;
  rebirths_ = 1;
  std::vector<std::shared_ptr<buy_condition_data>> both = {std::make_shared<buy_condition_data>(1, 500), nullptr,
                                                           std::make_shared<buy_condition_data>(0, 2)};
  // All entries must hold and the null one is skipped: 600 stages exceed 500, but one rebirth is
  // short of two. The second rebirth completes the list.
  EXPECT_FALSE(m.is_enough_condition_using_vec(&both));
  rebirths_ = 2;
  EXPECT_TRUE(m.is_enough_condition_using_vec(&both));
  std::vector<std::shared_ptr<buy_condition_data>> none;
  // No conditions means nothing to fail, so an empty or null list is met, whereas a single null
  // condition above is not.
  EXPECT_TRUE(m.is_enough_condition_using_vec(&none));
  EXPECT_TRUE(m.is_enough_condition_using_vec(nullptr));

  // A test build meets every condition, whatever the progress.
  main_ = 0;
  rebirths_ = 0;
  ASSERT_TRUE(vesk::conf::select_mode(vesk::conf::MODE_LOCAL));
  EXPECT_TRUE(m.is_enough_condition(1, 1500));
  EXPECT_TRUE(m.is_enough_condition(2, 300));
  EXPECT_TRUE(m.is_enough_condition_using_vec(&both));
}

TEST_F(buy_condition_fixture, texts) {
  vesk::logic::lang::lang_manager::getInstance().set_lang(0);
  auto& m = buy_condition_manager::getInstance();
  const std::string stage = m.str_condition(1, 500);
  EXPECT_NE(stage.find("500"), std::string::npos);
  EXPECT_EQ(stage.find("{0}"), std::string::npos);
  // The full text is the plain one followed by current and required counts. An unknown kind has no
  // text, so only the counts remain.
  EXPECT_EQ(m.str_condition_full(1, 200, 500), stage + "(200/500)");
  EXPECT_EQ(m.str_condition(7, 1), "");
  EXPECT_EQ(m.str_condition_full(7, 2, 3), "(2/3)");
}
