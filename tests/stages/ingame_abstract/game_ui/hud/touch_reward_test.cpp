// The bottom HUD's touch rewards: when the gold and star-stone buttons show up, what a
// tap or an advert gives, and the 10 s time-out.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "logic/ad/ad_manager.h"
#include "logic/game/game_enum.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/rebirth_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "stages/ingame_abstract/game_ui/hud/touch_reward_gold.h"
#include "stages/ingame_abstract/game_ui/hud/touch_reward_ss.h"
#include "support/battle_rules_fixture.h"

namespace {

using vesk::logic::battle::battle_manager;
using vesk::logic::game::game_enum;
namespace hud = vesk::stages::ingame_abstract::game_ui::hud;

// Gives the same stage whatever argument comes in. Tests write the field after the button exists,
// and later checks see the new value.
struct fake_dungeon : vesk::logic::services::null_dungeon_service {
  int stage = 0;
  int32_t get_current_stage(int32_t) override { return stage; }
};
// Starts at zero rebirths, so the stage condition on the gold button applies until a test raises
// the count.
struct fake_rebirth : vesk::logic::services::null_rebirth_service {
  int count = 0;
  int rebirth_count() override { return count; }
};

class ingame_touch_reward : public battle_units_test::unit_hub_fixture {
 public:
  void SetUp() override {
    unit_hub_fixture::SetUp();
    set_stage(20);
    // The fixture keeps its own handles to the installed fakes, so a test can change stage or
    // count midway.
    dungeon_ = std::make_shared<fake_dungeon>();
    rebirth_ = std::make_shared<fake_rebirth>();
    vesk::logic::services::registry::install<vesk::logic::services::dungeon_service>(dungeon_);
    vesk::logic::services::registry::install<vesk::logic::services::rebirth_service>(rebirth_);
    // Registered before a test creates its button, so sends() can count from the first event on.
    listen_hub(battle_manager::EVENT_MAKE_REWARD_GOLD_SHOWER);
    listen_hub(battle_manager::EVENT_MAKE_REWARD_STAR_STONE_SHOWER);
    listen_hub(game_enum::EVENT_PAUSE);
    listen_hub(game_enum::EVENT_RESUME);
  }
  // Shows-up count over in_tries stage starts.
  int appearances(hud::touch_reward_abstract& io_reward, int in_tries) {
    int shown = 0;
    for (int i = 0; i < in_tries; ++i) {
      // One appearance is allowed per start, so without this reset a try after a hit could not
      // count.
      io_reward.reset();
      run(1000, 1000);
      if (io_reward.check_appear()) ++shown;
    }
    return shown;
  }
  // Triggers the button directly, with no pointer position, so repeated taps reach it and the
  // reward itself has to ignore the surplus ones.
  static void tap(hud::touch_reward_abstract& io_reward) {
    io_reward.btn()->dispatch_event(vesk::platform::common_event(vesk::platform::display_events::TRIGGERED));
  }
  std::shared_ptr<fake_dungeon> dungeon_;
  std::shared_ptr<fake_rebirth> rebirth_;
};

TEST_F(ingame_touch_reward, the_gold_button_needs_stage_30_before_the_first_rebirth_and_shows_one_start_in_twenty) {
  auto gold = hud::touch_reward_gold::create();
  dungeon_->stage = 29;
  // At a chance of one in twenty, 300 misses in a row would happen about once in five million
  // runs, so zero means the stage condition refused.
  EXPECT_EQ(appearances(*gold, 300), 0);
  rebirth_->count = 1;
  dungeon_->stage = 1;
  const int shown = appearances(*gold, 1000);
  // 1000 starts at one in twenty average 50 hits with a spread of about 7, so 26 to 79 leaves room
  // for chance.
  EXPECT_GT(shown, 25);
  EXPECT_LT(shown, 80);

  rebirth_->count = 0;
  dungeon_->stage = 30;
  // Stage 30 is the lowest that passes without a rebirth. The loop below redraws until a hit,
  // about 20 starts on average, and would not end if this stage were refused.
  gold->reset();
  while (!gold->check_appear()) gold->reset();
  // At most once per stage start.
  EXPECT_FALSE(gold->check_appear());
}

TEST_F(ingame_touch_reward, the_first_tap_on_gold_asks_for_a_60_drop_shower_and_hides_it) {
  auto gold = hud::touch_reward_gold::create();
  dungeon_->stage = 30;
  while (!gold->check_appear()) gold->reset();
  tap(*gold);
  // No frame runs between the taps, so the first must block the second at once.
  tap(*gold);
  run(2);
  // Stops the test on a wrong count, which keeps the [0] below from reading an empty list.
  ASSERT_EQ(sends(battle_manager::EVENT_MAKE_REWARD_GOLD_SHOWER).size(), 1u);
  // The cast throws unless the payload was sent as exactly an int.
  EXPECT_EQ(std::any_cast<int>(sends(battle_manager::EVENT_MAKE_REWARD_GOLD_SHOWER)[0].data), 60);
  run(1000, 1000);
  EXPECT_FALSE(gold->visible());
}

TEST_F(ingame_touch_reward, an_untouched_button_goes_after_ten_seconds_of_real_time) {
  auto gold = hud::touch_reward_gold::create();
  dungeon_->stage = 30;
  while (!gold->check_appear()) gold->reset();
  run(9990, 10);  // the fade-in runs on these frames too
  EXPECT_TRUE(gold->visible());
  // 9990 + 20 = 10010 ms, just past the limit. The extra second leaves time for the button to
  // vanish.
  run(20, 10);
  run(1000, 1000);
  EXPECT_FALSE(gold->visible());
  // Timing out gives no reward.
  EXPECT_TRUE(sends(battle_manager::EVENT_MAKE_REWARD_GOLD_SHOWER).empty());
}

TEST_F(ingame_touch_reward, the_star_stone_button_shows_every_ten_minutes_until_ten_adverts_were_taken) {
  auto ss = hud::touch_reward_ss::create();
  run(599000, 1000);
  EXPECT_FALSE(ss->check_appear());
  // 599000 + 1000 = 600000 ms, exactly ten minutes, already counts as due.
  run(1000, 1000);
  EXPECT_TRUE(ss->check_appear());
  ss->reset();
  run(300000, 1000);
  EXPECT_FALSE(ss->check_appear());
  // The two halves make another 600000 ms since the showing, before the advert count is put at its
  // limit.
  run(300000, 1000);
  ss->reset();
  vesk::logic::user::user_data::getInstance().set_star_stone_ad_take_count(10);
  EXPECT_FALSE(ss->check_appear());
  ss->dispose();
}

TEST_F(ingame_touch_reward, the_rewarded_star_stone_advert_counts_resumes_and_rains_fifty_once) {
  auto ss = hud::touch_reward_ss::create();
  run(600000, 1000);
  ASSERT_TRUE(ss->check_appear());
  // Cancelled questions may be asked again while the button is up.
  tap(*ss);
  tap(*ss);
  run(2);
  // Unlike gold, a second tap is accepted here, and each question pauses the game anew.
  EXPECT_EQ(sends(game_enum::EVENT_PAUSE).size(), 2u);

  auto& ads = vesk::logic::ad::ad_manager::getInstance();
  // Another advert's reward is not this button's.
  ads.dispatch_event_with(vesk::logic::ad::ad_manager::EVENT_COMPLETE, nlohmann::json{{"type", 3}, {"sub_type", -1}});
  ads.dispatch_event_with(vesk::logic::ad::ad_manager::EVENT_COMPLETE, nlohmann::json{{"type", 7}, {"sub_type", -1}});
  // A repeated completion must change nothing: the count stays 1, with one resume and one shower.
  ads.dispatch_event_with(vesk::logic::ad::ad_manager::EVENT_COMPLETE, nlohmann::json{{"type", 7}, {"sub_type", -1}});
  run(2);
  EXPECT_EQ(vesk::logic::user::user_data::getInstance().star_stone_ad_take_count(), 1);
  // One resume answers both pauses.
  EXPECT_EQ(sends(game_enum::EVENT_RESUME).size(), 1u);
  ASSERT_EQ(sends(battle_manager::EVENT_MAKE_REWARD_STAR_STONE_SHOWER).size(), 1u);
  EXPECT_EQ(std::any_cast<int>(sends(battle_manager::EVENT_MAKE_REWARD_STAR_STONE_SHOWER)[0].data), 50);
  // Taken: further taps ask nothing.
  tap(*ss);
  run(2);
  // Still the two pauses from before the advert.
  EXPECT_EQ(sends(game_enum::EVENT_PAUSE).size(), 2u);
  // The button reacts to events of the ad manager, a singleton that outlives this test, so it is
  // disposed explicitly.
  ss->dispose();
}

}  // namespace
