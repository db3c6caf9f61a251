// The speed-buff icon: what a tap does for each owned buff and speed, the x3 countdown
// on real time, its end at x2, saving, and grants heard while it counts.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/save_data.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "stages/ingame_abstract/game_ui/game_speed_buff/game_speed_buff.h"
#include "stages/ingame_abstract/game_ui/hud_fixture.h"

namespace {

using vesk::logic::game::game_enum;
namespace gsb = vesk::stages::ingame_abstract::game_ui::game_speed_buff;

class ingame_speed_buff : public hud_test::hud_fixture {
 public:
  void SetUp() override {
    hud_fixture::SetUp();
    set_stage(20);
    icon_ = gsb::game_speed_buff::create();
    icon_->set_x(15);
    icon_->set_y(207);
    root_->add_child(icon_);
  }
  void TearDown() override {
    if (icon_) icon_->dispose();
    icon_.reset();
    hud_fixture::TearDown();
  }
  static vesk::logic::game::save_data& settings() { return vesk::logic::game::save_data::getInstance(); }
  // Owned x3 with in_seconds stored, running at x3, icon shown.
  void own_x3(int in_seconds) {
    ASSERT_TRUE(settings().game_speed_buff(game_enum::GAME_SPEED_TYPE_3X, in_seconds));
    icon_->set_visible_ui(true);
    run(400, 10);
  }
  std::shared_ptr<gsb::game_speed_buff> icon_;
};

TEST_F(ingame_speed_buff, a_tap_follows_the_owned_buff_and_the_current_speed) {
  struct row {
    int owned;  // -1 none, 1 x2, 2 x3
    int speed;
    int want_speed;  // -1: unchanged, the offer opens
  };
  const row rows[] = {{-1, 0, -1}, {1, 0, -1}, {1, 1, 0}, {1, 2, 0}, {2, 0, 2}, {2, 1, 0}, {2, 2, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "owned " << r.owned << " speed " << r.speed);
    settings().clear();
    if (r.owned > 0) {
      ASSERT_TRUE(settings().game_speed_buff(r.owned, 100));
    }
    settings().game_speed_set(r.speed);
    popups_.clear();
    icon_->set_visible_ui(true);
    tap(*icon_->btn());
    if (r.want_speed < 0) {
      EXPECT_EQ(popups_, std::vector<int>{vesk::common_lib::popup::popup_enums::POPUP_GAME_SPEED_BUFF});
      EXPECT_EQ(settings().game_speed_type(), r.speed);
    } else {
      EXPECT_TRUE(popups_.empty());
      EXPECT_EQ(settings().game_speed_type(), r.want_speed);
      EXPECT_EQ(icon_->is_timer_running(), r.want_speed == game_enum::GAME_SPEED_TYPE_3X);
    }
  }
}

TEST_F(ingame_speed_buff, x3_counts_down_in_real_seconds_pauses_at_x1_and_ends_at_x2) {
  own_x3(3);
  EXPECT_EQ(icon_->remain_time(), 3);
  EXPECT_TRUE(icon_->txt_remain_time()->visible());
  run(1000, 10);
  EXPECT_EQ(icon_->remain_time(), 2);

  // x1: frozen, the x3 picture dimmed, the text still showing.
  tap(*icon_->btn());
  EXPECT_EQ(settings().game_speed_type(), game_enum::GAME_SPEED_TYPE_1X);
  run(5000, 10);
  EXPECT_EQ(icon_->remain_time(), 2);
  EXPECT_FLOAT_EQ(icon_->img()->alpha(), 0.3F);
  EXPECT_TRUE(icon_->txt_remain_time()->visible());

  // Back to x3: the countdown resumes and runs out into the x2 buff at x2.
  tap(*icon_->btn());
  EXPECT_EQ(settings().game_speed_type(), game_enum::GAME_SPEED_TYPE_3X);
  run(2000, 10);
  EXPECT_EQ(icon_->remain_time(), 0);
  EXPECT_EQ(settings().game_speed_buff_type(), game_enum::GAME_SPEED_TYPE_2X);
  EXPECT_EQ(settings().game_speed_type(), game_enum::GAME_SPEED_TYPE_2X);
  EXPECT_DOUBLE_EQ(settings().game_speed(), game_enum::GAME_SPEED_2X);
  EXPECT_FALSE(icon_->txt_remain_time()->visible());
  EXPECT_FLOAT_EQ(icon_->img()->alpha(), 1.0F);
  EXPECT_FALSE(icon_->is_timer_running());
}

// The countdown reads as a duration: hours as "시간", never a clock's "1시".
TEST_F(ingame_speed_buff, the_countdown_reads_hours_and_minutes_as_a_duration) {
  own_x3(7140);
  EXPECT_EQ(icon_->txt_remain_time()->text(), "1시간 59분");
}

TEST_F(ingame_speed_buff, the_countdown_stops_when_hidden_paused_or_on_another_stage) {
  own_x3(100);
  icon_->timer_pause();
  run(3000, 10);
  EXPECT_EQ(icon_->remain_time(), 100);
  icon_->timer_start();
  icon_->hide();
  run(3000, 10);
  EXPECT_EQ(icon_->remain_time(), 100);
  icon_->set_visible_ui(true);
  run(1000, 10);
  EXPECT_EQ(icon_->remain_time(), 99);
  set_stage(21);
  run(3000, 10);
  EXPECT_EQ(icon_->remain_time(), 99);  // the tick after the change only stops the timer
  EXPECT_FALSE(icon_->is_timer_running());
}

TEST_F(ingame_speed_buff, save_only_lowers_the_stored_seconds) {
  EXPECT_FALSE(icon_->save());  // nothing counted
  own_x3(10);
  run(4000, 10);
  EXPECT_TRUE(icon_->save());
  EXPECT_EQ(settings().game_speed_buff_remain_time(), 6);
  EXPECT_EQ(icon_->remain_time(), 6);
}

// A grant heard while x3 runs must not give back the seconds counted since the last
// save: the icon reloads the stored value (which holds the grant) minus them.
TEST_F(ingame_speed_buff, a_purchase_while_x3_runs_does_not_refund_the_counted_seconds) {
  own_x3(100);
  run(30000, 10);
  EXPECT_EQ(icon_->remain_time(), 70);
  EXPECT_EQ(settings().game_speed_buff_remain_time(), 100);  // not saved yet
  ASSERT_TRUE(settings().game_speed_buff(game_enum::GAME_SPEED_TYPE_3X, 50));
  EXPECT_EQ(icon_->remain_time(), 120);
  EXPECT_TRUE(icon_->save());
  EXPECT_EQ(settings().game_speed_buff_remain_time(), 120);
  // A second grant after the save subtracts nothing more.
  run(10000, 10);
  ASSERT_TRUE(settings().game_speed_restore(game_enum::GAME_SPEED_TYPE_3X, 200));
  EXPECT_EQ(icon_->remain_time(), 190);
}

TEST_F(ingame_speed_buff, during_the_intro_tutorial_it_stays_hidden_but_still_counts_at_x3) {
  tutorial_ = gsb::game_speed_buff::TUTORIAL_INTRO;
  ASSERT_TRUE(settings().game_speed_buff(game_enum::GAME_SPEED_TYPE_3X, 20));
  icon_->refresh();
  EXPECT_FALSE(icon_->visible());
  EXPECT_EQ(icon_->remain_time(), 20);
  run(2000, 10);
  EXPECT_EQ(icon_->remain_time(), 18);
}

TEST_F(ingame_speed_buff, the_speed_tutorial_moves_on_with_a_tap) {
  tutorial_ = gsb::game_speed_buff::TUTORIAL_SPEED_BUFF;
  ASSERT_TRUE(settings().game_speed_buff(game_enum::GAME_SPEED_TYPE_3X, 20));
  settings().game_speed_set(0);
  icon_->set_visible_ui(true);
  tap(*icon_->btn());
  EXPECT_EQ(steps_, std::vector<int>{gsb::game_speed_buff::TUTORIAL_SPEED_BUFF});
  EXPECT_EQ(settings().game_speed_type(), game_enum::GAME_SPEED_TYPE_3X);
}

}  // namespace
