// The time attack headless on the fake clock: entered from the shell's game-type map
// (type 12) with the pets alone, a run pays its entry, shows "START", fights wave after
// wave while only battle time runs the clock, and at time-up records its distance and
// opens the result popup, whose added time (paid once the choice is made) resumes the
// same run with 60 s more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_info_manager.h"
#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_manager.h"
#include "contents/dungeon/ui/dungeon_time_attack_result/dungeon_time_attack_result.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/user/user_data.h"
#include "obj/team/enemy_team.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "platform/display/display_renderer.h"
#include "platform/display/text_field.h"
#include "stages/battle_stage_fixture.h"
#include "stages/dungeon_bolteron/util/util_bg_manager/util_bg_manager.h"
#include "stages/dungeon_time_attack/brain.h"
#include "stages/dungeon_time_attack/controller.h"
#include "stages/dungeon_time_attack/dungeon_time_attack_enum.h"
#include "stages/dungeon_time_attack/game_data.h"
#include "stages/dungeon_time_attack/game_ui/hud/hud_btm.h"
#include "stages/dungeon_time_attack/game_ui/hud/monster_stat/monster_stat_group.h"
#include "stages/dungeon_time_attack/scene/ui_scene.h"
#include "stages/dungeon_time_attack/stage_dungeon_time_attack.h"
#include "stages/dungeon_time_attack/state/time_attack_states.h"
#include "stages/dungeon_time_attack/util/util_bg_manager/util_bg_manager.h"
#include "stages/ingame_abstract/game_ui/word/game_start.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace time_attack_run_test {
namespace {

using vesk::contents::dungeon::logic::dungeon_time_attack::dungeon_time_attack_info_manager;
using vesk::contents::dungeon::logic::dungeon_time_attack::dungeon_time_attack_manager;
using vesk::stages::dungeon_time_attack::stage_dungeon_time_attack;
using vesk::stages::dungeon_time_attack::state::wave_entry;
using vesk::stages::dungeon_time_attack::state::wave_of_act;
using e = vesk::stages::dungeon_time_attack::dungeon_time_attack_enum;
using popup_enums = vesk::common_lib::popup::popup_enums;

// The id handed to the fixture for this stage; the game type below is a separate number, and the
// constructor passes both.
constexpr int TIME_ATTACK = 33;
constexpr int GAME_TYPE_TIME_ATTACK = 12;

// In every row the third number of an entry is 50 times the act, for example 6 * 50 = 300 and 23 *
// 50 = 1150. The rows also pin where the wave changes: two dwarves at acts 6 and 9, a lone entry
// with its middle number set to 1 at act 10, and a single dwarf again at act 11.
TEST(time_attack_wave, dwarves_by_act_with_a_boss_every_tenth_act) {
  struct row {
    int act;
    std::vector<wave_entry> wave;
  };
  for (const row& r : std::vector<row>{{1, {{33, 0, 50}}},
                                       {6, {{33, 0, 300}, {33, 0, 300}}},
                                       {9, {{34, 0, 450}, {34, 0, 450}}},
                                       {10, {{72, 1, 500}}},
                                       {11, {{33, 0, 550}}},
                                       {23, {{34, 0, 1150}}}})
    EXPECT_EQ(wave_of_act(r.act), r.wave) << r.act;
  // Acts count from 1, so act 0 yields an empty wave rather than an error.
  EXPECT_TRUE(wave_of_act(0).empty());
}

TEST(time_attack_scenery, both_choosers_hand_out_their_fixed_types) {
  vesk::stages::dungeon_time_attack::util::util_bg_manager::util_bg_manager ta;
  ta.init();
  vesk::stages::dungeon_bolteron::util::util_bg_manager::util_bg_manager bol;
  bol.init();
  // Levels 10 and 11 sit on either side of the one boundary in these tables: the effect type is 0
  // up to 10 and -1 from 11 on. The other types must stay the same at every level tried.
  for (int lv : {1, 10, 11, 50}) {
    // The second argument is true for level 10 alone, and the expectations below make no exception
    // for it.
    ASSERT_TRUE(ta.refresh(lv, lv == 10));
    EXPECT_EQ(ta.bg_type(), 1);
    EXPECT_EQ(ta.field_type(), 2);
    EXPECT_EQ(ta.bg_deco_type(), 0);
    EXPECT_EQ(ta.bg_particle_type(), 0);
    EXPECT_EQ(ta.bg_effect_type(), lv < 11 ? 0 : -1) << lv;
    ASSERT_TRUE(bol.refresh(lv, false));
    EXPECT_EQ(bol.bg_type(), 310);
    EXPECT_EQ(bol.field_type(), 302);
    EXPECT_EQ(bol.bg_deco_type(), 0);
    EXPECT_EQ(bol.bg_particle_type(), 1);
    EXPECT_EQ(bol.bg_effect_type(), lv < 11 ? 0 : -1) << lv;
  }
  // The refresh calls above succeeded on this same object, so the refusal that follows comes from
  // clear() and not from a missing init().
  ASSERT_TRUE(ta.clear());
  EXPECT_FALSE(ta.refresh(1, false)) << "a cleared chooser refuses";
}

// Adds typed access to this stage on top of the shared battle fixture, which supplies entering,
// frame stepping and waiting for a state. The accessors look their object up on each call and
// follow pointers without a null check, so use them only once enter() has brought the stage up.
class time_attack_run : public dungeon_battle_test::battle_stage_fixture {
 protected:
  time_attack_run()
      : battle_stage_fixture(TIME_ATTACK, GAME_TYPE_TIME_ATTACK, [] { return stage_dungeon_time_attack::create(); }) {}
  stage_dungeon_time_attack* stage() const { return dynamic_cast<stage_dungeon_time_attack*>(battle_stage()); }
  vesk::stages::dungeon_time_attack::game_data* data() const { return stage()->game_data(); }
  vesk::stages::dungeon_time_attack::controller* controller() const {
    return dynamic_cast<vesk::stages::dungeon_time_attack::controller*>(stage()->controller());
  }
  vesk::stages::dungeon_time_attack::game_ui::hud::hud_btm* hud() const {
    return stage()->ui_scene()->hud_btm_time_attack();
  }
  static dungeon_time_attack_info_manager& record() { return dungeon_time_attack_info_manager::getInstance(); }
  // Gives null when the popup is not open or has another type, so callers assert on the pointer
  // before using it.
  static std::shared_ptr<vesk::contents::dungeon::ui::dungeon_time_attack_result::dungeon_time_attack_result> result() {
    return std::dynamic_pointer_cast<
        vesk::contents::dungeon::ui::dungeon_time_attack_result::dungeon_time_attack_result>(
        vesk::ui::popup::gpu::popup_manager::getInstance().get_popup(popup_enums::POPUP_DUNGEON_TIME_ATTACK_RESULT));
  }
  // Uses up the clock: the battle is left with in_left seconds of battle time.
  void spend_clock(double in_left) {
    // Here add_time moves the elapsed clock forward; it does not buy time as the manager's
    // add_time does. With 300 s remaining and in_left at 0.001, 299.999 s are added and the next
    // stretch of battle time runs the clock out.
    auto* d = data();
    ASSERT_TRUE(d->add_time(d->remain_time() - in_left));
  }
  // Buys time through popup 118's button and its confirmation.
  void buy_time() {
    // These assertions leave only this helper when they fail, so the tests call it inside
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    auto popup = result();
    ASSERT_TRUE(popup);
    popup->on_add_time();
    std::shared_ptr<vesk::ui::popups::common_confirm::common_confirm> confirm;
    // The confirmation and its button may take some frames to exist, so the wait checks each link
    // before following it. The pointer is captured by reference and still holds the popup after
    // the wait.
    ASSERT_TRUE(frames_until(
        [&confirm] {
          confirm = std::dynamic_pointer_cast<vesk::ui::popups::common_confirm::common_confirm>(
              vesk::ui::popup::gpu::popup_manager::getInstance().get_popup(popup_enums::POPUP_COMMON_CONFIRM));
          return confirm && confirm->btn_action() && confirm->btn_action()->btn();
        },
        2000));
    // Read before the tap so that the check works for any purchase: 300 becomes 360 the first time
    // and 360 becomes 420 the second. No frame runs between the tap and the check, so the change
    // has to happen inside the dispatch itself.
    const double limit = data()->dest_time();
    confirm->btn_action()->btn()->dispatch_event_with(vesk::platform::display_events::TRIGGERED);
    ASSERT_DOUBLE_EQ(data()->dest_time(), limit + 60) << "paid and taken in the confirmation's callback";
  }
};

TEST_F(time_attack_run, a_run_pays_a_free_game_starts_with_the_clock_full_and_no_heroine) {
  enter();
  ASSERT_TRUE(until_state(e::STATE_INTRO_RUN));
  EXPECT_EQ(record().free_count(), 9) << "the intro pays a free game";
  EXPECT_EQ(vesk::logic::battle::battle_manager::getInstance().hero(), nullptr);
  EXPECT_EQ(hud()->txt_remain_time()->text(), "05:00");
  EXPECT_EQ(hud()->txt_distance()->text(), "/1m");
  ASSERT_TRUE(until_state(e::STATE_BATTLE));
  EXPECT_DOUBLE_EQ(data()->total_time(), 0) << "the walk-in, the scroll and the loading cost no clock time";
  EXPECT_EQ(data()->act(), 1);
  // The predicate is never true, so this simply runs frames for the whole span; its result is of
  // no interest.
  frames_until([] { return false; }, 1000);
  EXPECT_GT(data()->total_time(), 0.5);
  EXPECT_FALSE(controller()->on_time_add()) << "a time add outside the result changes nothing";
  EXPECT_DOUBLE_EQ(data()->dest_time(), 300);
  struct row {
    double seconds;
    const char* text;
  };
  // Fractions are cut off, not rounded (59.9 shows 59). Hours and days appear only once reached,
  // and anything under one second, negatives included, gives an empty text.
  for (const row& r :
       std::vector<row>{{59.9, "00:59"}, {3600, "01:00:00"}, {86400, "1d00:00:00"}, {0.5, ""}, {0, ""}, {-0.01, ""}}) {
    ASSERT_TRUE(hud()->set_remain_time(r.seconds));
    EXPECT_EQ(hud()->txt_remain_time()->text(), r.text) << r.seconds;
  }
  EXPECT_FALSE(hud()->set_monster_hp(-5, 10)) << "no entry shows that unit";
  const auto& panel = hud()->monster_stat()->items();
  // Act 1 has a single wave entry, so the panel holds one item, placed at 0.
  ASSERT_EQ(panel.size(), 1u);
  EXPECT_EQ(panel[0]->x(), 0);
}

TEST_F(time_attack_run, the_start_word_waits_for_scaled_time_at_the_saved_speed) {
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE));
  // The speed at 2.5, then a retry: its intro reads the saved speed.
  (void)vesk::logic::game::save_data::getInstance().game_speed_set(2);
  // The setter takes a step number, not the speed: 2 selects 2.5. The expected 0.2 below depends
  // on this value.
  ASSERT_DOUBLE_EQ(vesk::logic::game::save_data::getInstance().game_speed(), 2.5);
  vesk::logic::game::game_manager::getInstance().dispatch_event(vesk::logic::game::game_enum::EVENT_NEXT_STAGE);
  ASSERT_TRUE(until_state(e::STATE_INTRO_RUN));
  EXPECT_EQ(record().free_count(), 8) << "a retry pays again";
  // Holding the shared pointer keeps this intro state readable after the brain has moved on to the
  // run state, where its flag is checked.
  auto intro = std::dynamic_pointer_cast<vesk::stages::dungeon_time_attack::state::state_intro_run>(
      stage()->brain()->current_state());
  ASSERT_TRUE(intro);
  EXPECT_DOUBLE_EQ(intro->show_game_start_ui_time(), 0.2) << "0.5 / 2.5, that is 0.08 real seconds";
  ASSERT_TRUE(until_state(e::STATE_RUN));
  EXPECT_TRUE(intro->did_show_game_start_ui());
  EXPECT_EQ(stage()->ui_scene()->game_start()->txt()->text(), "START");
}

TEST_F(time_attack_run, time_up_records_the_distance_and_added_time_resumes_the_same_run) {
  // Covers both purchases of this test: 1000 - 200 - 400 leaves 400.
  ASSERT_TRUE(vesk::logic::user::user_data::getInstance().star_stone_add(1000, "", false));
  enter();
  ASSERT_TRUE(until_state(e::STATE_INTRO_RUN));
  // Set while the intro still runs, before the wave is made, so that the battle opens with the two
  // dwarves of act 6.
  data()->set_act(6);
  ASSERT_TRUE(until_state(e::STATE_BATTLE));
  ASSERT_EQ(hud()->monster_stat()->items().size(), 2u);
  // The second item stands 126 to the right of the first, which is at 0.
  EXPECT_EQ(hud()->monster_stat()->items()[1]->x(), 126);
  ASSERT_TRUE(stage()->update_distance());
  EXPECT_EQ(hud()->txt_distance()->text(), "/6m");
  EXPECT_TRUE(
      vesk::platform::render_stage_to_png(*display_, std::string(VESK_BINARY_DIR "/screens/time_attack_hud.png")));
  // Leaves a sliver of time so that the battle's own frames, not this call, bring the time-up.
  spend_clock(0.001);
  ASSERT_TRUE(until_state(e::STATE_RESULT, 2000));
  EXPECT_EQ(record().record_this_week(), 6);
  frames_until([] { return false; }, 700);
  // Kept for the rest of the test, since the second tap further down must reach this same popup
  // after the purchase.
  auto popup = result();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->act(), 6);
  EXPECT_EQ(popup->txt_record()->text(), "기록 6m");
  EXPECT_EQ(popup->txt_add_time_cost()->text(), "200");
  EXPECT_TRUE(
      vesk::platform::render_stage_to_png(*display_, std::string(VESK_BINARY_DIR "/screens/time_attack_result.png")));
  // The last enemies fell on the time-up frame: the act counts once time is added.
  if (auto side = vesk::logic::battle::battle_manager::getInstance().enemy_team()) (void)side->clear_items();
  // No frame has run since the enemies were cleared, so the act still stands at 6 and the step to
  // 7 can only come from the purchase.
  EXPECT_EQ(data()->act(), 6);
  ASSERT_NO_FATAL_FAILURE(buy_time());
  EXPECT_DOUBLE_EQ(data()->dest_time(), 360);
  EXPECT_EQ(data()->act(), 7) << "counted at once when the battle resumes";
  EXPECT_DOUBLE_EQ(vesk::logic::user::user_data::getInstance().star_stone(), 800);
  // A second tap while the popup fades pays nothing.
  popup->on_add_time();
  // Runs frames past the fade so that a late second payment would show in the balance.
  frames_until([] { return false; }, 700);
  EXPECT_DOUBLE_EQ(vesk::logic::user::user_data::getInstance().star_stone(), 800);
  ASSERT_TRUE(until_state(e::STATE_BATTLE, 5000));
  // Bought outside the result state, time is refused before anything is paid.
  EXPECT_FALSE(
      vesk::contents::dungeon::logic::dungeon_time_attack::dungeon_time_attack_manager::getInstance().add_time());
  EXPECT_DOUBLE_EQ(vesk::logic::user::user_data::getInstance().star_stone(), 800);
  EXPECT_DOUBLE_EQ(data()->dest_time(), 360);
  spend_clock(0.001);
  ASSERT_TRUE(until_state(e::STATE_RESULT, 2000));
  frames_until([] { return false; }, 700);
  ASSERT_TRUE(result());
  // The price rises within a run: 200 for the first purchase, 400 for the second.
  EXPECT_EQ(result()->txt_add_time_cost()->text(), "400");
  ASSERT_NO_FATAL_FAILURE(buy_time());
  EXPECT_DOUBLE_EQ(data()->dest_time(), 420);
  EXPECT_DOUBLE_EQ(vesk::logic::user::user_data::getInstance().star_stone(), 400);
}

// A wave that cannot be made when its state begins is traced from inside the frame, not
// thrown, and the state's rebuild brings it later.
TEST_F(time_attack_run, a_wave_that_cannot_be_made_waits_for_the_rebuild) {
  // The fixture's helper is given this stage's own state ids, and an exception that escapes it is
  // reported as a failure here.
  EXPECT_NO_THROW(expect_unbuildable_wave_waits_for_the_rebuild(e::STATE_RUN, e::STATE_MAKE_MONSTER, e::STATE_BATTLE));
}

}  // namespace
}  // namespace time_attack_run_test
