// The bolteron climb headless on the fake clock: entered from the shell's game-type map
// (type 10), each level is one fight against the bolteron giant and its adds; a clear
// banks the level's soul stones in the reserve and stores the next level (51 after level
// 50, which leaves for the world and its return popup); a lost level is fought again and
// banks nothing. (The world's return popup after level 50 is the lobby's test.)
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle_stage_fixture.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_bolteron/dungeon_bolteron_info_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "platform/display/display_renderer.h"
#include "platform/display/text_field.h"
#include "stages/dungeon_bolteron/brain.h"
#include "stages/dungeon_bolteron/controller.h"
#include "stages/dungeon_bolteron/dungeon_bolteron_enum.h"
#include "stages/dungeon_bolteron/game_data.h"
#include "stages/dungeon_bolteron/game_ui/hud/obj/goods_soul_stone.h"
#include "stages/dungeon_bolteron/stage_dungeon_bolteron.h"
#include "stages/dungeon_bolteron/state/state_make_monster.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace bolteron_climb_test {
namespace {

using vesk::contents::dungeon::logic::dungeon_bolteron_info_manager;
using vesk::contents::dungeon::logic::dungeon_info_manager;
using vesk::stages::dungeon_bolteron::stage_dungeon_bolteron;
using vesk::stages::dungeon_bolteron::state::state_make_monster;
using e = vesk::stages::dungeon_bolteron::dungeon_bolteron_enum;

// Checks the climb at two depths. The wave plan and the enemy level are read straight from static
// functions, with no stage running. The fixture tests prepare the singleton managers before
// enter(), wait for STATE_BATTLE, and the three that finish a level end it through the
// controller's set_clear() or set_fail() instead of letting the units fight. The outcome is then
// read back from the same managers, while the stage's own game data tells which level is really on
// the field.
constexpr int BOLTERON = 31;
constexpr int GAME_TYPE_BOLTERON = 10;

// Slots in a planned wave have fixed meanings: 0 is the giant, 1 the mini boss, 2 the Drooby, and
// the adds follow from 3. Levels 1 and 4 bracket the range in which only slot 0 is filled.
TEST(bolteron_wave, the_giant_comes_alone_below_level_5_then_with_the_drooby_and_adds) {
  for (int lv : {1, 4}) {
    const auto wave = state_make_monster::plan_wave(lv);
    ASSERT_EQ(wave.size(), 1u) << lv;
    EXPECT_EQ(wave[0].unit_type, 4);
    EXPECT_EQ(wave[0].index, 3);
  }
  const auto five = state_make_monster::plan_wave(5);
  ASSERT_EQ(five.size(), 5u);
  EXPECT_EQ(five[1].index, 14) << "the mini boss";
  EXPECT_EQ(five[2].index, 64) << "the Drooby";
  EXPECT_EQ(five[2].change_unit_type, 1);
  EXPECT_EQ(five[3].index, 0);
  EXPECT_EQ(five[4].index, 60);
  // Enemy level grows by 100 per climb level at both sampled points: 5 gives 500 here and 25 gives
  // 2500 below.
  EXPECT_EQ(vesk::stages::dungeon_bolteron::game_data::calc_enemy_lv(5), 500);

  const auto wave = state_make_monster::plan_wave(25);
  std::map<int, int> adds;
  // Counting starts at 3 to skip the giant, the mini boss and the Drooby. Tallying by index leaves
  // the order of the adds free, while the exact map still fixes their number at 3 + 3 + 3 = 9.
  for (std::size_t i = 3; i < wave.size(); ++i) ++adds[wave[i].index];
  EXPECT_EQ(wave[1].index, 30);
  EXPECT_EQ(adds, (std::map<int, int>{{7, 3}, {39, 3}, {51, 3}})) << "9 of 10 adds, each kind three times";
  EXPECT_EQ(vesk::stages::dungeon_bolteron::game_data::calc_enemy_lv(25), 2500);
  EXPECT_EQ(state_make_monster::get_mini_boss_index(50), 32);
  // 51 is the value stored once level 50 is cleared, so it has no mini boss and yields -1 instead
  // of an index.
  EXPECT_EQ(state_make_monster::get_mini_boss_index(51), -1);
}

class bolteron_climb : public dungeon_battle_test::battle_stage_fixture {
 protected:
  bolteron_climb()
      : battle_stage_fixture(BOLTERON, GAME_TYPE_BOLTERON, [] { return stage_dungeon_bolteron::create(); }) {}
  void SetUp() override {
    battle_stage_fixture::SetUp();
    // Set after the base set-up, so that nothing done there can overwrite the hero's level.
    vesk::obj::hero::logic::info::hero_info_manager::getInstance().info()->set_level(300);
  }
  // The stored level, which moves on as soon as a level is cleared; the level being fought is
  // stage()->game_data()->stage_level().
  static int level() { return dungeon_info_manager::getInstance().get_current_stage(BOLTERON); }
  static int reserve() { return dungeon_bolteron_info_manager::getInstance().reserved_soul_stone(); }
  // Null if the fixture's stage is of another class; the tests dereference it directly, so call it
  // only after enter().
  stage_dungeon_bolteron* stage() const { return dynamic_cast<stage_dungeon_bolteron*>(battle_stage()); }
  // The controller's death check found the enemy side wiped.
  void win() {
    auto* c = dynamic_cast<vesk::stages::dungeon_bolteron::controller*>(stage()->controller());
    ASSERT_NE(c, nullptr);
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on to its own
    // wait for the result state.
    ASSERT_TRUE(c->set_clear());
  }
};

TEST_F(bolteron_climb, a_clear_banks_the_level_and_climbs_on) {
  ASSERT_TRUE(dungeon_info_manager::getInstance().set_current_stage(BOLTERON, 5, false));
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE));
  EXPECT_EQ(stage()->game_data()->stage_level(), 5);
  win();
  ASSERT_TRUE(until_state(e::STATE_RESULT, 5000));
  // Both values are read while the result still shows, so banking and storing must be done by
  // then, not when the next battle starts. The exact 3 also relies on a reserve that starts at
  // zero.
  EXPECT_EQ(reserve(), 3);
  EXPECT_EQ(level(), 6);
  ASSERT_TRUE(until_state(e::STATE_BATTLE));
  EXPECT_EQ(stage()->game_data()->stage_level(), 6);
  // The next level starts within the same stage, without a trip through the world.
  EXPECT_EQ(vesk::common_lib::stage::stage_manager::getInstance().current_stage_id(), 31u);
}

// The HUD layer carries the reserve counter, updated in the frame soul stones are banked,
// and the return button, which opens the return popup whatever the return's state.
TEST_F(bolteron_climb, the_hud_counts_the_reserve_and_offers_the_return) {
  // Banked before the stage exists, so the counter has to pick up the present reserve when it is
  // built, not only later changes.
  ASSERT_TRUE(dungeon_bolteron_info_manager::getInstance().add_reserved_soul_stone(1234));
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE));
  const auto& counter = stage()->goods_soul_stone();
  ASSERT_TRUE(counter && stage()->btn_return());
  EXPECT_EQ(counter->txt_value()->text(), "1,234");
  EXPECT_TRUE(vesk::platform::render_stage_to_png(*display_,
                                                  std::string(VESK_BINARY_DIR) + "/screens/bolteron_hud_battle.png"));
  ASSERT_TRUE(dungeon_bolteron_info_manager::getInstance().add_reserved_soul_stone(5));
  // No frame is run between the banking and this read, so the text must change within the call
  // itself: 1234 + 5 gives "1,239".
  EXPECT_EQ(counter->txt_value()->text(), "1,239");
  dungeon_bolteron_info_manager::getInstance().set_is_enable_return(false);
  stage()->btn_return()->btn()->dispatch_event_with(vesk::platform::display_events::TRIGGERED);
  // Checked right after the tap with no frame in between, so a popup that exists but does not yet
  // count as shown is accepted too.
  EXPECT_TRUE(vesk::ui::popup::gpu::popup_manager::getInstance().is_show(
                  vesk::common_lib::popup::popup_enums::POPUP_DUNGEON_BOLTERON_RETURN) ||
              vesk::ui::popup::gpu::popup_manager::getInstance().get_popup(
                  vesk::common_lib::popup::popup_enums::POPUP_DUNGEON_BOLTERON_RETURN) != nullptr);
}

TEST_F(bolteron_climb, a_lost_level_is_fought_again_and_banks_nothing) {
  ASSERT_TRUE(dungeon_info_manager::getInstance().set_current_stage(BOLTERON, 12, false));
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE));
  auto* c = dynamic_cast<vesk::stages::dungeon_bolteron::controller*>(stage()->controller());
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->set_fail());
  ASSERT_TRUE(until_state(e::STATE_STAGE_FAIL_MOVE, 5000));
  // The failure leaves the stored level alone, which is why the next battle below is level 12
  // again.
  EXPECT_EQ(level(), 12);
  EXPECT_TRUE(
      vesk::platform::render_stage_to_png(*display_, std::string(VESK_BINARY_DIR) + "/screens/bolteron_hud_fail.png"));
  ASSERT_TRUE(until_state(e::STATE_BATTLE));
  EXPECT_EQ(stage()->game_data()->stage_level(), 12);
  // Read only once the second battle runs, so it covers the whole way from the defeat to the new
  // attempt.
  EXPECT_EQ(reserve(), 0);
}

TEST_F(bolteron_climb, the_last_level_stores_51_and_leaves_for_the_return) {
  ASSERT_TRUE(dungeon_info_manager::getInstance().set_current_stage(BOLTERON, 50, false));
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE));
  win();
  ASSERT_TRUE(until_state(e::STATE_RESULT, 5000));
  EXPECT_EQ(reserve(), 21);
  // The stored level goes one past the last playable one, which marks the climb as finished.
  EXPECT_EQ(level(), 51);
  ASSERT_TRUE(frames_until(
      [] { return vesk::common_lib::stage::stage_manager::getInstance().current_stage_id() == 1u; }, 10000));
  // The previous stage id still names the climb after the change to stage 1, so the world can tell
  // where the player came from.
  EXPECT_EQ(vesk::common_lib::stage::stage_manager::getInstance().prev_stage_id(), 31u)
      << "the world opens the return after a finished climb";
}

}  // namespace
}  // namespace bolteron_climb_test
