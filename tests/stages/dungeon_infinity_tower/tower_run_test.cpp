// The infinity tower headless on the fake clock: entered from the game-type map (type
// 3), the real stage loads on placeholders and climbs floor by floor: each floor one act
// of its own make-up, a clear grants the floor's reward, records the next floor and the
// ranking value and shows popup 61, whose count-down climbs one floor in 1.3 s of real
// time; a lost floor offers a retry or the world, and its back-key close leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/ui/infinity_tower_result/infinity_tower_result.h"
#include "loading/loading_curtain.h"
#include "loading/loading_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/services/ranking_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "obj/game_obj/logic/data/game_obj_enum.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/monster/logic/data/monster_enum.h"
#include "obj/team/enemy_team.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "platform/core/trace.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "platform/display/display_renderer.h"
#include "platform/display/text_field.h"
#include "stages/battle_stage_fixture.h"
#include "stages/dungeon_infinity_tower/bg/bg_list.h"
#include "stages/dungeon_infinity_tower/brain.h"
#include "stages/dungeon_infinity_tower/controller.h"
#include "stages/dungeon_infinity_tower/dungeon_infinity_tower_enum.h"
#include "stages/dungeon_infinity_tower/field/field_list.h"
#include "stages/dungeon_infinity_tower/game_data.h"
#include "stages/dungeon_infinity_tower/game_ui/floor_word.h"
#include "stages/dungeon_infinity_tower/scene/ui_scene.h"
#include "stages/dungeon_infinity_tower/stage_dungeon_infinity_tower.h"
#include "stages/dungeon_infinity_tower/state/floor_states.h"
#include "stages/ingame_abstract/bg/bg_abstract.h"
#include "stages/ingame_abstract/field/field_abstract.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "ui/common/profile.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/util/gpu/text_button.h"

namespace tower_run_test {

namespace vp = vesk::platform;
using vesk::contents::dungeon::logic::dungeon_info_manager;
using vesk::stages::dungeon_infinity_tower::stage_dungeon_infinity_tower;
using e = vesk::stages::dungeon_infinity_tower::dungeon_infinity_tower_enum;
using popup_enums = vesk::common_lib::popup::popup_enums;
using me = vesk::obj::monster::logic::data::monster_enum;
using vesk::ui::popup::gpu::popup_manager;
using result_popup = vesk::contents::dungeon::ui::infinity_tower_result::infinity_tower_result;

constexpr int TOWER = 24;

// Stands in for the ranking service and keeps each value it is sent, in order, so a test can check
// both what was reported and that nothing was. It answers true, as a service that accepted the
// value would.
struct recording_ranking : vesk::logic::services::null_ranking_service {
  std::vector<int> floors;
  bool ranking_infinity_tower_set(int32_t in_floor) override {
    floors.push_back(in_floor);
    return true;
  }
};

// Drives the real tower stage through its states. A test may set another floor in the record, but
// has to do so before enter(), since the stage starts on the recorded floor.
class tower_run : public dungeon_battle_test::battle_stage_fixture {
 protected:
  tower_run()
      : battle_stage_fixture(TOWER, vesk::logic::game::game_enum::GAME_TYPE_DUNGEON_INFINITY_TOWER,
                             [] { return stage_dungeon_infinity_tower::create(); }) {}

  void SetUp() override {
    battle_stage_fixture::SetUp();
    ranking_ = std::make_shared<recording_ranking>();
    vesk::logic::services::registry::install<vesk::logic::services::ranking_service>(ranking_);
    records().set_current_stage(TOWER, 1, false);
    // At this level the heroine does not lose a floor while a test lets the clock run on and waits
    // for its step.
    vesk::obj::hero::logic::info::hero_info_manager::getInstance().info()->set_level(300);
  }

  static dungeon_info_manager& records() { return dungeon_info_manager::getInstance(); }
  // The recorded floor, not necessarily the one on the field: a clear has already moved it on by
  // the time the result state is reached, so it reads 2 while floor 1's result still shows.
  static int floor() { return records().get_current_stage(TOWER); }
  stage_dungeon_infinity_tower* stage() const { return dynamic_cast<stage_dungeon_infinity_tower*>(battle_stage()); }
  // Returns the living monsters as a separate vector of shared pointers, so a test can kill units
  // while looping over it without touching the stage's own list. With no monster list the result
  // is empty.
  std::vector<std::shared_ptr<vesk::obj::unit::unit>> monsters() const {
    std::vector<std::shared_ptr<vesk::obj::unit::unit>> out;
    if (auto list = stage()->monster_list())
      for (const auto& u : list->data())
        if (u && !u->is_dead()) out.push_back(u);
    return out;
  }
  // Counts the entries of the enemy side's object list, without the check for dead ones that
  // monsters() makes. No list counts as 0.
  size_t drums() const {
    auto list = stage()->enemy_game_obj_list();
    return list ? list->data().size() : 0;
  }
  int count_of(int in_index) const {
    const auto all = monsters();
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [&](const auto& u) { return u->index() == in_index; }));
  }
  // dead_all() takes the drums down along with the monsters, which a boss floor needs before it
  // counts as cleared. The wait ends in the result state, when the reward, the next floor and the
  // ranking value are already in place. A failed ASSERT leaves only this helper, not the calling
  // test.
  void win_floor() {
    vesk::obj::team::util::util_enemy_team::getInstance().dead_all();
    ASSERT_TRUE(until_state(e::STATE_RESULT, 20000)) << "state " << state();
  }
  void png(const std::string& in_name) {
    std::filesystem::create_directories(std::string(VESK_BINARY_DIR "/screens"));
    EXPECT_TRUE(vp::render_stage_to_png(*display_, std::string(VESK_BINARY_DIR "/screens/") + in_name));
  }

  // The popup can be there before its contents are, so a title with text is taken as the sign that
  // it is ready. A missing popup, or one of another type, gives a null cast and counts as not
  // filled.
  static bool result_popup_filled() {
    auto w = std::dynamic_pointer_cast<result_popup>(
        popup_manager::getInstance().get_popup(popup_enums::POPUP_INFINITY_TOWER_RESULT));
    return w && w->txt_title() && !w->txt_title()->text().empty();
  }

  // Shared with the service registry, so the tests read the same object the game reports to.
  std::shared_ptr<recording_ranking> ranking_;
};

// Plays floors 1 to 3, one of each kind in the cycle of three: mini boss, Droobys, boss. Balances
// are read before each win and compared afterwards, so only the difference matters and not what
// the account started with.
TEST_F(tower_run, a_run_climbs_three_floors_each_of_its_own_make_up) {
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE)) << "state " << state();
  // Floor 1: level 1, the mini boss Miguel and nine normal monsters.
  EXPECT_EQ(monsters().size(), 10u);
  EXPECT_EQ(count_of(me::INDEX_MIGUEL), 1);
  for (const auto& u : monsters()) EXPECT_EQ(u->lv(), 1);
  EXPECT_EQ(stage()->hud_btm()->profile()->txt_btm()->text(), "1F");
  const double stones = vesk::logic::user::user_data::getInstance().star_stone();
  win_floor();
  EXPECT_EQ(floor(), 2);
  EXPECT_EQ(records().get_play_count(TOWER), 1);
  // The ranking is sent the floor reached, not the one cleared: clearing floor 1 sends 2.
  EXPECT_EQ(ranking_->floors, (std::vector<int>{2}));
  EXPECT_DOUBLE_EQ(vesk::logic::user::user_data::getInstance().star_stone(), stones + 10);
  EXPECT_TRUE(frames_until([] { return result_popup_filled(); }, 2000));
  frames_until([] { return false; }, 300);
  png("tower_result_over_floor.png");

  // Left alone the popup goes on after 5 s; the climb moves the scenery one floor down.
  visited_.clear();
  // Stopping inside the climb lets the test take hold of the recycled strip before it reaches its
  // slot, and compare the pointer after the climb.
  ASSERT_TRUE(until_state(e::STATE_STAGE_MOVE, 8000)) << "state " << state();
  auto* bg = stage()->bg_list();
  auto* fields = stage()->field_list();
  ASSERT_TRUE(bg && fields);
  // The climb rotated the slots: the strip of the floor left behind is reused on top.
  const auto recycled = fields->items()[3];
  ASSERT_TRUE(until_state(e::STATE_BATTLE)) << "state " << state();
  // The next floor's monsters are made before the scenery moves, so a floor that cannot be built
  // holds the run on the old floor instead of in the middle of a climb.
  EXPECT_EQ(visited_, (std::vector<int>{e::STATE_RESULT, e::STATE_MAKE_MONSTER, e::STATE_STAGE_MOVE, e::STATE_INTRO_RUN,
                                        e::STATE_BATTLE}));
  // The strips stand at their slots again, the recycled field at the top.
  for (int i = 0; i < 4; ++i) {
    // Slots are 650 apart for both lists, so the top field stands at 1020 - 3 x 650 = -930. The
    // climb has to end exactly on these values, or an offset would add up from floor to floor.
    EXPECT_FLOAT_EQ(bg->items()[i]->y(), static_cast<float>(642 - 650 * i));
    EXPECT_FLOAT_EQ(fields->items()[i]->y(), static_cast<float>(1020 - 650 * i));
  }
  // On floor 2 the slots stand for floors 1 to 4. Floor 1 is odd and has type 401, floor 4 is even
  // and has 400, so the reused strip also had to take its new floor's type.
  EXPECT_EQ(fields->items()[0]->type(), 401);
  EXPECT_EQ(fields->items()[3], recycled);
  EXPECT_EQ(fields->items()[3]->type(), 400);

  // Floor 2: two Droobys and seven normal monsters at level 3; five rubies.
  EXPECT_EQ(monsters().size(), 9u);
  EXPECT_EQ(count_of(me::INDEX_DROOBY), 2);
  // The level follows 2 x floor - 1, which gives 3 here and 5 on floor 3.
  for (const auto& u : monsters()) EXPECT_EQ(u->lv(), 3);
  const double rubies = vesk::logic::user::user_data::getInstance().ruby();
  win_floor();
  EXPECT_DOUBLE_EQ(vesk::logic::user::user_data::getInstance().ruby(), rubies + 5);
  EXPECT_EQ(floor(), 3);

  // The second climb: floor 3, the boss floor, with the Skeleton King at level 5.
  ASSERT_TRUE(until_state(e::STATE_STAGE_MOVE, 8000)) << "state " << state();
  ASSERT_TRUE(until_state(e::STATE_BATTLE)) << "state " << state();
  EXPECT_EQ(count_of(me::INDEX_SKELETON_KING), 1);
  for (const auto& u : monsters()) EXPECT_EQ(u->lv(), 5);
  // The floor word reports its fixed size whatever its text.
  auto* word = stage()->ui_scene()->game_start();
  ASSERT_TRUE(word && word->txt());
  EXPECT_EQ(word->txt()->text(), "3F");
  EXPECT_FLOAT_EQ(word->width(), 244);
  EXPECT_FLOAT_EQ(word->height(), 77);
  win_floor();
  EXPECT_EQ(floor(), 4);
  EXPECT_EQ(records().get_play_count(TOWER), 3);
  // One entry per clear, each the next floor, with no repeats from the climbs or popups in
  // between.
  EXPECT_EQ(ranking_->floors, (std::vector<int>{2, 3, 4}));
  ASSERT_TRUE(frames_until([] { return result_popup_filled(); }, 2000));
  auto popup = std::dynamic_pointer_cast<result_popup>(
      popup_manager::getInstance().get_popup(popup_enums::POPUP_INFINITY_TOWER_RESULT));
  ASSERT_TRUE(popup);
  // Leaves through the popup's own exit before its count-down can start another climb.
  popup->on_exit();
  ASSERT_TRUE(frames_until(
      [] {
        // Either sign counts as having left: the tower's stage is no longer built, or stage 1 is
        // the current one.
        return !vesk::common_lib::stage::stage_manager::getInstance().is_stage_built(TOWER) ||
               vesk::common_lib::stage::stage_manager::getInstance().current_stage_id() == 1;
      },
      5000));
}

TEST_F(tower_run, the_climb_takes_one_point_three_real_seconds_at_a_faster_game_speed) {
  enter();
  vesk::logic::game::save_data::getInstance().game_speed_set(vesk::logic::game::game_enum::GAME_SPEED_TYPE_3X);
  // Storing the speed does not reach the running stage by itself; the event makes it read the
  // setting again. The check on game_speed() below makes sure the faster speed is really in force,
  // as at normal speed game time and real time would give the same result.
  vesk::logic::game::game_manager::getInstance().dispatch_event(vesk::logic::game::game_enum::EVENT_REFRESH_SPEED);
  ASSERT_TRUE(until_state(e::STATE_BATTLE)) << "state " << state();
  ASSERT_GT(stage()->game_data()->game_speed(), 1);
  win_floor();
  ASSERT_TRUE(until_state(e::STATE_STAGE_MOVE, 8000)) << "state " << state();
  int frames = 0;
  // Counts the frames that end with the climb still running and stops at the first one in another
  // state. The frames at either edge may be missed, hence the tolerance of two frames.
  ASSERT_TRUE(frames_until(
      [&] {
        if (state() != e::STATE_STAGE_MOVE) return true;
        ++frames;
        return false;
      },
      5000));
  // A climb that followed a threefold game speed would take about 433 ms and fail here.
  EXPECT_NEAR(frames * FRAME_MS, 1300, 2 * FRAME_MS);
  auto climb = std::dynamic_pointer_cast<vesk::stages::dungeon_infinity_tower::state::state_stage_move>(
      stage()->brain()->get_state(e::STATE_STAGE_MOVE));
  ASSERT_TRUE(climb);
  EXPECT_DOUBLE_EQ(climb->distance(), 650);
}

// Takes the enemy team away so that building floor 2 fails, and follows the retries through the
// error lines they trace. One line is expected for each failed try.
TEST_F(tower_run, a_next_floor_that_cannot_be_built_waits_for_the_rebuild) {
  std::vector<std::string> errors;
  vp::set_trace_sink([&errors](const std::string& in_line) {
    if (in_line.find("make monster error!") != std::string::npos) errors.push_back(in_line);
  });
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE)) << "state " << state();
  win_floor();
  // The enemy side is taken while the result shows: the next floor reserves nothing.
  auto& battle = vesk::logic::battle::battle_manager::getInstance();
  // Kept so that the same team can be put back once two tries have failed.
  const auto side = battle.enemy_team();
  ASSERT_NE(side, nullptr);
  battle.set_enemy_team(nullptr);
  ASSERT_TRUE(until_state(e::STATE_MAKE_MONSTER, 8000)) << "state " << state();
  EXPECT_EQ(errors.size(), 1u);
  // After 25 s there has been no second try, and the next wait allows 10 s more, so the rebuild
  // has to come between about 25 and 35 s after the first failure.
  frames_until([] { return false; }, 25000);
  EXPECT_EQ(state(), e::STATE_MAKE_MONSTER);
  ASSERT_TRUE(frames_until([&] { return errors.size() == 2; }, 10000));
  battle.set_enemy_team(side);
  // The limit leaves room for one more full rebuild wait and the climb after it.
  ASSERT_TRUE(until_state(e::STATE_BATTLE, 40000)) << "state " << state();
  // Still two lines, so the third try succeeded. The recorded floor has stayed at 2 through the
  // failed ones.
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(floor(), 2);
  // The sink writes to errors, which is local to this test, so it is taken off here.
  vp::set_trace_sink(nullptr);
}

// Kills the monsters first and the drums later, to show that an empty monster list alone does not
// end a boss floor.
TEST_F(tower_run, a_boss_floor_is_not_cleared_while_a_drum_stands) {
  records().set_current_stage(TOWER, 3, false);
  enter();
  ASSERT_TRUE(until_state(e::STATE_INTRO_RUN)) << "state " << state();
  frames_until([] { return false; }, 400);
  png("tower_3f_intro.png");
  ASSERT_TRUE(until_state(e::STATE_BATTLE)) << "state " << state();
  EXPECT_EQ(drums(), 3u);
  EXPECT_EQ(monsters().size(), 10u);
  EXPECT_EQ(count_of(me::INDEX_SKELETON_KING), 1);
  for (const auto& u : monsters()) EXPECT_EQ(u->lv(), 5);
  // Only the units die here; the three drums are not in this list and stay standing. The 8 s that
  // follow give the stage time to leave the battle if it were going to.
  for (const auto& u : monsters()) u->dead(false);
  frames_until([] { return false; }, 8000);
  EXPECT_EQ(state(), e::STATE_BATTLE);
  EXPECT_EQ(floor(), 3);
  vesk::obj::team::util::util_enemy_team::getInstance().dead_all();
  ASSERT_TRUE(until_state(e::STATE_BRIDGE, 10000)) << "state " << state();
  frames_until([] { return false; }, 600);
  png("tower_3f_clear.png");
  // The text names the floor just cleared, 3, although the record moves on to 4 with the same
  // clear.
  EXPECT_EQ(stage()->ui_scene()->result_clear()->txt()->text(), "3F CLEAR");
  ASSERT_TRUE(until_state(e::STATE_RESULT, 10000));
  EXPECT_EQ(floor(), 4);
}

TEST_F(tower_run, a_clear_below_the_best_floor_sends_no_ranking_and_a_fail_keeps_the_floor) {
  // The first call raises the best floor to 10 and the second puts the player back on floor 4; the
  // best floor is kept. In the other order floor 4 would not be below it.
  records().set_current_stage(TOWER, 10, false);
  records().set_current_stage(TOWER, 4, false);
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE)) << "state " << state();
  const double stones = vesk::logic::user::user_data::getInstance().star_stone();
  win_floor();
  EXPECT_EQ(floor(), 5);
  EXPECT_EQ(records().get_max_stage_all_time(TOWER), 10);
  EXPECT_TRUE(ranking_->floors.empty());
  // Floor 4 is a star stone floor and would pay 10 + 4 = 14 at the front of the climb. Below the
  // best floor it pays nothing.
  EXPECT_DOUBLE_EQ(vesk::logic::user::user_data::getInstance().star_stone(), stones);
  // Go on to floor 5 and lose it.
  ASSERT_TRUE(until_state(e::STATE_BATTLE, 10000)) << "state " << state();
  auto* c = dynamic_cast<vesk::stages::dungeon_infinity_tower::controller*>(stage()->controller());
  ASSERT_NE(c, nullptr);
  // The decision is accepted only during a battle, so the state has to be reached first; the same
  // call is refused once the fail popup is up.
  ASSERT_TRUE(c->set_fail());
  ASSERT_TRUE(until_state(e::STATE_STAGE_FAIL_MOVE, 5000));
  frames_until([] { return false; }, 300);
  png("tower_fail.png");
  ASSERT_TRUE(frames_until([] { return popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON); }, 5000));
  frames_until([] { return false; }, 400);
  png("tower_fail_popup.png");
  EXPECT_EQ(floor(), 5);
  // The one play is the clear of floor 4; the loss on floor 5 adds none.
  EXPECT_EQ(records().get_play_count(TOWER), 1);
  // A loss decision outside the battle changes nothing.
  EXPECT_FALSE(c->set_fail());
  // Retry: the same floor with fresh enemies.
  auto fail_popup = std::dynamic_pointer_cast<vesk::ui::popups::common::common_popup>(
      popup_manager::getInstance().get_popup(popup_enums::POPUP_COMMON));
  ASSERT_TRUE(fail_popup && fail_popup->btn(0));
  EXPECT_EQ(fail_popup->btn(0)->caption()->text(), "다시 도전");
  // A tap through the stage at the middle of the retry button.
  const auto b = fail_popup->btn(0)->btn()->get_bounds(display_.get());
  display_->on_pointer_down(0, b.x + b.width / 2, b.y + b.height / 2);
  display_->on_pointer_up(0, b.x + b.width / 2, b.y + b.height / 2);
  visited_.clear();
  ASSERT_TRUE(until_state(e::STATE_BATTLE, 20000))
      << "state " << state() << " stage " << vesk::common_lib::stage::stage_manager::getInstance().current_stage_id()
      << " visited " << ::testing::PrintToString(visited_);
  EXPECT_EQ(floor(), 5);
  // Floor 5 leaves 2 when divided by 3, as floor 2 does, and has nine monsters like it.
  EXPECT_EQ(monsters().size(), 9u);
}

TEST_F(tower_run, closing_the_fail_popup_with_the_back_key_leaves_for_the_world) {
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE)) << "state " << state();
  auto* c = dynamic_cast<vesk::stages::dungeon_infinity_tower::controller*>(stage()->controller());
  ASSERT_TRUE(c && c->set_fail());
  ASSERT_TRUE(frames_until([] { return popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON); }, 8000));
  // Counting the events, instead of noting that one came, lets the test show that closing the
  // popup asks to leave exactly once.
  int exits = 0;
  auto h = vp::listen(vesk::logic::game::game_manager::getInstance(), "exit_ingame",
                      [&exits](const vp::common_event&) { ++exits; });
  // A close that chose nothing (what the back key does to the top popup).
  popup_manager::getInstance().hide(popup_enums::POPUP_COMMON);
  ASSERT_TRUE(frames_until([&] { return exits > 0; }, 3000));
  EXPECT_EQ(exits, 1);
  // Neither the loss nor leaving changes the recorded floor, so the next visit starts on floor 1
  // again.
  EXPECT_EQ(floor(), 1);
  // The curtain that covers the way out carries the game's loading picture.
  frames_until([] { return vesk::loading::loading_manager::getInstance().is_show_curtain(); }, 1000);
  // The curtain may come a little after the exit event, so it is read only after the wait above;
  // the result of that wait is not checked, but a missing curtain fails the next line.
  const auto& curtain = vesk::loading::loading_manager::getInstance().curtain();
  ASSERT_TRUE(curtain);
  EXPECT_EQ(curtain->img_path(), vesk::logic::game::game_enum::loading_img_path());
}

}  // namespace tower_run_test
