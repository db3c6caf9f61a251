/*
 * Checks how timed speed buffs are granted, refused, reset and saved, and which speed results.
 * Buff type 1 plays at 1.5 and type 2 at 2.5, and the remaining time belongs to the current type.
 * The fixture counts the hub's refresh events, so a test can also see that a change was announced.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "logic/game/util/util_game_speed.h"
#include "support/shell_fixture.h"

namespace {

using vesk::logic::game::util::util_game_speed;

class game_speed_test : public shell_test::shell_fixture {
 protected:
  int refreshes() const { return refreshes_; }
  void SetUp() override {
    shell_fixture::SetUp();
    listener_ = vesk::platform::listen(vesk::logic::game::game_manager::getInstance(), "event_refresh_speed",
                                       [this](const auto&) { ++refreshes_; });
  }
  void TearDown() override {
    // The callback refers to this fixture, so it is removed before the base class tears down.
    listener_.reset();
    shell_fixture::TearDown();
  }
  int refreshes_ = 0;
  vesk::platform::listener_handle listener_;
  util_game_speed speed_;
};

TEST_F(game_speed_test, the_boot_grant_of_x2_time_never_overflows) {
  // Five grants add up to 4,999,999,995, and the third already passes the int32 limit of
  // 2,147,483,647. The sum must stop at the limit and not wrap to a negative time.
  for (int boot = 0; boot < 5; ++boot) ASSERT_TRUE(speed_.game_speed_buff(1, 999999999));
  EXPECT_EQ(speed_.game_speed_buff_remain_time(), std::numeric_limits<int32_t>::max());
  EXPECT_GT(speed_.game_speed_buff_remain_time(), 0);
  EXPECT_EQ(speed_.game_speed_buff_type(), 1);
  EXPECT_DOUBLE_EQ(speed_.game_speed(), 1.5);
  // x3 replaces the x2 time and keeps its own count exact.
  ASSERT_TRUE(speed_.game_speed_buff(2, 900));
  EXPECT_EQ(speed_.game_speed_buff_remain_time(), 900);
  // Time of the same type adds up: 900 + 7200 = 8100.
  ASSERT_TRUE(speed_.game_speed_buff(2, 7200));
  EXPECT_EQ(speed_.game_speed_buff_remain_time(), 8100);
  EXPECT_DOUBLE_EQ(speed_.game_speed(), 2.5);
}

TEST_F(game_speed_test, grants_refusals_and_refresh) {
  EXPECT_EQ(speed_.game_speed_type(), 0);
  EXPECT_TRUE(speed_.game_speed_refresh(false));
  EXPECT_DOUBLE_EQ(speed_.game_speed(), 1.5);  // no buff time: x2

  ASSERT_TRUE(speed_.game_speed_buff(2, 100));
  EXPECT_FALSE(speed_.game_speed_buff(1, 999999999));  // never cut back from x3
  // No time and an unknown type are refused as well, and none of the three refusals touches the
  // remaining 100.
  EXPECT_FALSE(speed_.game_speed_buff(2, 0));
  EXPECT_FALSE(speed_.game_speed_buff(3, 10));
  EXPECT_EQ(speed_.game_speed_buff_remain_time(), 100);
  // The remaining time can be lowered but not raised: 200 is above the current 100.
  EXPECT_FALSE(speed_.game_speed_buff_set_remain_time(200));
  EXPECT_TRUE(speed_.game_speed_buff_set_remain_time(50));
  EXPECT_EQ(speed_.game_speed_buff_remain_time(), 50);

  speed_.game_speed_buff_reset();
  // A reset leaves type 1 with no time, unlike loading an empty record, which gives type -1.
  EXPECT_EQ(speed_.game_speed_buff_type(), 1);
  EXPECT_EQ(speed_.game_speed_buff_remain_time(), 0);
  speed_.game_speed_refresh(false);
  EXPECT_DOUBLE_EQ(speed_.game_speed(), 1.5);

  // Earlier calls may have sent refreshes, so only the difference is compared.
  int before = refreshes();
  speed_.game_speed_set(5);
  EXPECT_EQ(speed_.game_speed_type(), 5);
  EXPECT_DOUBLE_EQ(speed_.game_speed(), 1);
  EXPECT_EQ(refreshes(), before + 1);

  vesk::conf::set_is_fast_test(true);
  speed_.game_speed_set(0);
  EXPECT_EQ(speed_.game_speed_type(), 2);
  EXPECT_DOUBLE_EQ(speed_.game_speed(), 10);
}

TEST_F(game_speed_test, saved_form) {
  nlohmann::json empty = nlohmann::json::object();
  ASSERT_TRUE(speed_.load_info(&empty));
  EXPECT_EQ(speed_.game_speed_buff_remain_time(), 0);
  EXPECT_EQ(speed_.game_speed_buff_type(), -1);
  (void)speed_.game_speed_restore(2, 300);
  nlohmann::json rec = nlohmann::json::object();
  ASSERT_TRUE(speed_.save_info(&rec));
  // Compares the whole object, so an extra key would fail too.
  EXPECT_EQ(rec, (nlohmann::json{{"gs_ti", 300}, {"gs_ty", 2}}));
  EXPECT_FALSE(speed_.save_info(nullptr));
}

}  // namespace
