// The normal bar's level-up slots driven by pointer: a tap and a hold with their repeat
// rates, the effect on every twentieth level-up, gold running short, the saving when a
// hold ends, the lock toggle and the unlock confirmation, the level-up-all pass, and
// the pet slots' skill mode.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "character_bar_fixture.h"
#include "obj/unit/unit_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "stages/ingame_abstract/game_ui/character_info_item.h"
#include "stages/ingame_abstract/game_ui/character_info_item_pet.h"
#include "stages/ingame_abstract/game_ui/mode_level_up.h"
#include "stages/ingame_abstract/game_ui/mode_skill.h"
#include "stages/ingame_abstract/game_ui/skill_cooltime.h"

namespace {

using namespace character_bar_test;
using item_t = game_ui::character_info_item;
using vesk::obj::pet::logic::pet_manager;

// Sets a party and a wallet, builds the bar, drives it by taps, holds, clock frames or sent
// events, then reads levels, gold, slot looks, effects and saved missions. Slot 0 is the heroine
// and the pets follow in party order, so slot 1 is pet 3 and slot 2 pet 8; the heroine starts at
// level 1, the pets at 10. Popups go to a fake that keeps the question and its callback, so a test
// answers by calling on_confirm_. Gold and locks are mostly set before the bar is built, because
// its slots are judged then and later gold alone does not refresh them.
class ingame_level_up : public character_bar_fixture {
 public:
  void SetUp() override {
    character_bar_fixture::SetUp();
    party({3, 8, -1});
    vesk::test::fake<vesk::test::fake_popup>().on_show_popup =
        [this](int in_kind, const std::string&, const std::string& in_text, std::function<void()> in_on_confirm) {
          confirms_.push_back({in_kind, in_text});
          on_confirm_ = std::move(in_on_confirm);
          return true;
        };
  }
  // The cast is to a reference: a slot of another class throws std::bad_cast and fails the test,
  // so callers need no null check.
  item_t& item(std::size_t in_at) const { return dynamic_cast<item_t&>(slot(in_at)); }
  game_ui::character_info_item_pet& pet_slot(std::size_t in_at) const {
    return dynamic_cast<game_ui::character_info_item_pet&>(slot(in_at));
  }
  // The bar in level-up mode, as the HUD's switch sets it.
  game_ui::character_info& build_level_up() {
    auto& bar = build();
    send_mode(1);
    return bar;
  }
  static std::string cost_text(const item_t& in_item) { return in_item.panel()->txt_cost()->text(); }

  std::vector<std::pair<int, std::string>> confirms_;
  // Holds the callback of the latest popup only and is empty until one is shown. Calling it empty
  // would throw, so a test first asserts that confirms_ has an entry.
  std::function<void()> on_confirm_;
};

TEST_F(ingame_level_up, a_tap_levels_once_with_its_effect_and_a_slot_that_cannot_pay_is_grey_and_lowered) {
  // One gold short of two heroine levels: the first tap pays pet_cost(1) and leaves pet_cost(2) -
  // 1, which cannot buy the second. The heroine pays by the same cost function as the pets here.
  set_gold(pet_cost(1) + pet_cost(2) - 1);
  build_level_up();
  auto& heroine_slot = item(0);
  EXPECT_EQ(cost_text(heroine_slot), "100");
  EXPECT_TRUE(heroine_slot.is_touch_enable());
  EXPECT_FLOAT_EQ(heroine_slot.y(), -game_ui::character_info_item_abstract::RAISE_Y) << "raised";
  EXPECT_TRUE(item(1).is_gray()) << "pet 3's level costs more than the wallet holds";
  save_png("character_bar_level_up_mode.png");

  tap(*heroine_slot.img_bg());
  EXPECT_EQ(heroine().level(), 2);
  EXPECT_DOUBLE_EQ(gold(), pet_cost(2) - 1);
  // In an effect pair the first number is 0 for the heroine and 1 for a pet, the second is the
  // unit's index, so pet 3 gives {1, 3}.
  EXPECT_EQ(effects(), (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_EQ(heroine_slot.txt_lv()->text(), "Lv.2");
  // Her next level costs more than is left: grey, lowered, taps ignored.
  EXPECT_TRUE(heroine_slot.is_gray());
  EXPECT_FALSE(heroine_slot.is_touch_enable());
  EXPECT_FLOAT_EQ(heroine_slot.y(), 0);
  tap(*heroine_slot.img_bg());
  EXPECT_EQ(heroine().level(), 2);

  // Gold alone changes nothing; the next level event judges the slots again.
  set_gold(pet_cost(10));
  // The wallet can pay for pet 3 by now, yet the slot still refuses touches because no level event
  // has been sent.
  EXPECT_FALSE(item(1).is_touch_enable());
  send(game_enum::EVENT_LEVEL_REFRESH);
  ASSERT_TRUE(item(1).is_touch_enable());
  tap(*item(1).img_bg());
  EXPECT_EQ(pet(3).level(), 11);
  EXPECT_DOUBLE_EQ(gold(), 0);
  // The slot went grey with its level-up: it ignores the release, and the hold ends at
  // the next repeat, which cannot pay; the pet-level mission is saved then.
  EXPECT_TRUE(item(1).did_add_event_enter_frame());
  EXPECT_TRUE(missions_.empty());
  // 60 frames of 10 ms make 600 ms, enough to pass the 500 ms wait before a hold's first repeat.
  frames(60, 10);
  EXPECT_FALSE(item(1).did_add_event_enter_frame());
  EXPECT_EQ(missions_, (std::vector<std::pair<int32_t, int32_t>>{{pet_manager::MISSION_PET_LEVEL_UP, 11}}));
  EXPECT_EQ(effects().size(), 2u);
}

// The price under the portrait belongs to the slot: a tap on it levels as the slot does.
TEST_F(ingame_level_up, a_tap_on_the_price_levels_up_as_a_tap_on_the_slot_does) {
  set_gold(pet_cost(1) + pet_cost(2) - 1);
  build_level_up();
  auto& heroine_slot = item(0);
  ASSERT_TRUE(heroine_slot.panel() && heroine_slot.panel()->visible());
  tap(*heroine_slot.panel());
  EXPECT_EQ(heroine().level(), 2);
  EXPECT_DOUBLE_EQ(gold(), pet_cost(2) - 1);
}

// Pet 3 goes from 10 to 11 at the touch. Nothing happens for 490 ms, the frame reaching 500 ms
// gives 12, and 5 more frames of 10 ms give 13. The last 190 frames hold 38 repeats of 50 ms, so
// 13 + 38 = 51. The wallet is large enough that gold cannot end the hold early.
TEST_F(ingame_level_up, a_hold_repeats_after_half_a_second_then_every_50_ms_with_the_effect_every_twentieth) {
  set_gold(1e15);
  build_level_up();
  auto& slot = item(1);
  press(*slot.img_bg());
  EXPECT_EQ(pet(3).level(), 11) << "one at the touch";
  frames(49, 10);
  EXPECT_EQ(pet(3).level(), 11);
  frames(1, 10);
  EXPECT_EQ(pet(3).level(), 12) << "the first repeat after 0.5 s";
  frames(5, 10);
  EXPECT_EQ(pet(3).level(), 13) << "then every 0.05 s";
  frames(5 * 38, 10);
  EXPECT_EQ(pet(3).level(), 51);
  EXPECT_TRUE(missions_.empty()) << "nothing is saved during a hold";
  release(*slot.img_bg());
  EXPECT_FALSE(slot.did_add_event_enter_frame());
  EXPECT_EQ(missions_, (std::vector<std::pair<int32_t, int32_t>>{{pet_manager::MISSION_PET_LEVEL_UP, 51}}));
  // The run's count must fall back to 0 at the release, or the next hold would start partway
  // through a group of twenty and show its effect at the wrong level-up.
  EXPECT_EQ(slot.level_up_continuity_count(), 0);
  // The 1st, 21st and 41st of the 41 level-ups.
  EXPECT_EQ(effects(), (std::vector<std::pair<int, int>>{{1, 3}, {1, 3}, {1, 3}}));
}

TEST_F(ingame_level_up, a_hold_ends_when_the_gold_runs_short_and_saves_then) {
  // Pays for exactly three levels, 10 to 13, with 1 gold over. The touch and the repeats at 500
  // and 550 ms use it up, and the one at 600 ms is refused, well inside the 2 s that run below.
  // The pointer is not released, so the save can come only from the refusal.
  set_gold(pet_cost(10) + pet_cost(11) + pet_cost(12) + 1);
  build_level_up();
  auto& slot = item(2);
  press(*slot.img_bg());
  frames(200, 10);
  EXPECT_EQ(pet(8).level(), 13);
  EXPECT_DOUBLE_EQ(gold(), 1);
  EXPECT_FALSE(slot.did_add_event_enter_frame()) << "the refused repeat ended the hold";
  EXPECT_EQ(missions_, (std::vector<std::pair<int32_t, int32_t>>{{pet_manager::MISSION_PET_LEVEL_UP, 13}}));
  EXPECT_TRUE(slot.is_gray());
  EXPECT_FALSE(slot.is_touch_enable());
}

TEST_F(ingame_level_up, a_slot_disposed_during_a_hold_saves_as_a_release_does) {
  set_gold(1e15);
  build_level_up();
  press(*item(1).img_bg());
  // The touch has already raised pet 3 to 11 and no release follows, so disposing the bar is the
  // only thing left that can save the mission. References to its slots must not be used after
  // this.
  bar_->dispose();
  bar_.reset();
  EXPECT_EQ(missions_, (std::vector<std::pair<int32_t, int32_t>>{{pet_manager::MISSION_PET_LEVEL_UP, 11}}));
}

TEST_F(ingame_level_up, in_lock_mode_a_tap_flips_the_lock_even_on_a_grey_slot) {
  // With an empty wallet the slot is grey and refuses touches, which shows that the lock toggle
  // does not depend on the slot being able to level.
  set_gold(0);
  auto& bar = build_level_up();
  // The dark image is made before the lock event is sent, and the test stops here if that fails.
  ASSERT_TRUE(bar.init_img_dark());
  send(game_enum::EVENT_LEVEL_UP_LOCK);
  ASSERT_TRUE(bar.is_lock_mode());
  auto& slot = item(1);
  ASSERT_FALSE(slot.is_touch_enable());
  tap(*slot.img_bg());
  EXPECT_TRUE(pet(3).is_level_up_lock());
  EXPECT_TRUE(slot.panel()->is_lock_visible());
  EXPECT_EQ(pet(3).level(), 10);
  EXPECT_TRUE(confirms_.empty()) << "no confirmation in lock mode";
  tap(*slot.img_bg());
  EXPECT_FALSE(pet(3).is_level_up_lock());
  EXPECT_FALSE(slot.panel()->is_lock_visible());
}

TEST_F(ingame_level_up, a_locked_slot_asks_for_the_unlock_and_confirming_unlocks_and_judges_it_again) {
  // Gold is plentiful, so the lock alone explains the grey slot. It is set before the bar is built
  // so that the first judgement sees it.
  set_gold(1e9);
  heroine().set_level_up_lock(true);
  build_level_up();
  auto& slot = item(0);
  EXPECT_TRUE(slot.is_gray()) << "locked";
  EXPECT_FALSE(slot.is_touch_enable());
  EXPECT_TRUE(slot.panel()->is_lock_visible());
  tap(*slot.img_bg());
  ASSERT_EQ(confirms_.size(), 1u);
  EXPECT_EQ(confirms_[0].first, 3);
  const std::string name = vesk::obj::unit::unit_manager::getInstance().get_unit_name(0, 0);
  EXPECT_NE(confirms_[0].second.find(name), std::string::npos) << confirms_[0].second;
  EXPECT_EQ(heroine().level(), 1) << "the tap only asks";
  EXPECT_TRUE(heroine().is_level_up_lock()) << "until confirmed";
  // Stands in for the player's confirmation. The slot becomes usable at once, with no level event
  // sent by the test.
  on_confirm_();
  EXPECT_FALSE(heroine().is_level_up_lock());
  EXPECT_FALSE(slot.is_gray());
  EXPECT_TRUE(slot.is_touch_enable());
}

TEST_F(ingame_level_up, level_up_all_levels_each_unit_once_from_the_right_one_a_frame_then_completes) {
  party({3, 8, 5});
  set_gold(1e15);
  build_level_up();
  send(game_enum::EVENT_LEVEL_UP_ALL);
  send(game_enum::EVENT_LEVEL_UP_ALL);  // ignored: a pass runs
  const double start = clock_->now_ms();
  // Just over one frame at 60 per second (16.67 ms), so each run(frame) lets one step of the pass
  // happen.
  const int frame = 17;
  struct row {
    int hero;
    int p3;
    int p8;
    int p5;
  };
  // Levels after each frame, in the order heroine, pet 3, pet 8, pet 5. The party puts pet 5 in
  // the rightmost slot, so it rises first and the heroine last. A second pass started by the
  // repeated event would push some level past these values.
  const row rows[] = {{1, 10, 10, 11}, {1, 10, 11, 11}, {1, 11, 11, 11}, {2, 11, 11, 11}};
  for (const auto& r : rows) {
    run(frame);
    EXPECT_EQ(heroine().level(), r.hero);
    EXPECT_EQ(pet(3).level(), r.p3);
    EXPECT_EQ(pet(8).level(), r.p8);
    EXPECT_EQ(pet(5).level(), r.p5);
  }
  run(3 * frame);
  ASSERT_EQ(sends(game_enum::EVENT_LEVEL_UP_ALL_COMPLETE).size(), 1u);
  // A pass takes its number of units plus two frames: 4 + 2 = 6, or 100 ms. The tolerance of 2 ms
  // absorbs rounding of the clock.
  EXPECT_NEAR(sends(game_enum::EVENT_LEVEL_UP_ALL_COMPLETE)[0].at_ms - start, 6 * 1000.0 / 60, 2);
  EXPECT_TRUE(missions_.empty()) << "the button saves a pass";
  EXPECT_EQ(effects().size(), 4u) << "each slot's first level-up of the run";
  // The end event closes the run, so later level-ups are counted from 0 again.
  send(game_enum::EVENT_LEVEL_UP_ALL_END);
  EXPECT_EQ(item(1).level_up_continuity_count(), 0);
}

TEST_F(ingame_level_up, a_pass_over_locked_and_short_units_still_completes_two_frames_later) {
  set_gold(0);
  heroine().set_level_up_lock(true);
  pet(3).set_level_up_lock(true);
  build_level_up();
  const double start = clock_->now_ms();
  send(game_enum::EVENT_LEVEL_UP_ALL);
  run(100);
  EXPECT_EQ(pet(8).level(), 10) << "pet 8 could not pay";
  ASSERT_EQ(sends(game_enum::EVENT_LEVEL_UP_ALL_COMPLETE).size(), 1u);
  // Pet 8 is in the pass (gold is not looked at): request, its step, the empty step.
  EXPECT_NEAR(sends(game_enum::EVENT_LEVEL_UP_ALL_COMPLETE)[0].at_ms - start, 3 * 1000.0 / 60, 2);
  // With all three units locked the pass is empty and takes only the two extra frames, about 33
  // ms, against 50 ms for the pass with pet 8 in it.
  pet(8).set_level_up_lock(true);
  const double again = clock_->now_ms();
  send(game_enum::EVENT_LEVEL_UP_ALL);
  run(100);
  ASSERT_EQ(sends(game_enum::EVENT_LEVEL_UP_ALL_COMPLETE).size(), 2u);
  EXPECT_NEAR(sends(game_enum::EVENT_LEVEL_UP_ALL_COMPLETE)[1].at_ms - again, 2 * 1000.0 / 60, 2);
}

// The reports name a unit by kind and index, (1, 3) for pet 3, then give the seconds left and
// whether the skill is in use. Touch needs both no time left and no use: 3.2 s blocks it, 0 s
// allows it, and 0 s while in use blocks it again. The picture follows the time alone, so it stays
// visible during use.
TEST_F(ingame_level_up, in_skill_mode_pet_slots_follow_their_skill_time_and_death_while_the_heroine_still_levels) {
  set_gold(1e9);
  auto& bar = build();
  send_mode(0);
  auto& pet_item = pet_slot(1);
  const auto& overlay = *pet_item.part().overlay();
  ASSERT_GE(overlay.skill_index(), 0) << "pet 3's table row names its skill";
  // No battle unit: the gauge has no full cooldown, the slot follows the reports.
  ASSERT_TRUE(bar.set_remain_time(1, 3, 3.2, false));
  EXPECT_FALSE(pet_item.is_touch_enable());
  EXPECT_FALSE(overlay.is_pic_visible());
  ASSERT_TRUE(overlay.is_active_skill()) << "pet 3 casts poison wind, an active skill";
  ASSERT_TRUE(bar.set_remain_time(1, 3, 0, false));
  EXPECT_TRUE(pet_item.is_touch_enable());
  EXPECT_FLOAT_EQ(pet_item.y(), -game_ui::character_info_item_abstract::RAISE_Y);
  EXPECT_TRUE(overlay.is_pic_visible());
  ASSERT_TRUE(bar.set_remain_time(1, 3, 0, true));
  EXPECT_FALSE(pet_item.is_touch_enable()) << "in use";
  EXPECT_TRUE(overlay.is_pic_visible());
  save_png("character_bar_skill_mode.png");
  EXPECT_TRUE(bar.set_dead(1, 3));
  EXPECT_TRUE(pet_item.is_gray());
  EXPECT_FALSE(pet_item.is_touch_enable());
  // A revival report undoes the grey look that the death report gave.
  EXPECT_TRUE(bar.set_unit_revival(1, 3, 0.5));
  EXPECT_FALSE(pet_item.is_gray());
  bar.set_dead(0, 0);
  EXPECT_FALSE(item(0).is_gray()) << "a death report changes nothing on the heroine's slot";

  tap(*item(0).img_bg());
  EXPECT_EQ(heroine().level(), 2) << "the heroine levels up in skill mode too";
  EXPECT_EQ(pet(3).level(), 10);
}

}  // namespace
