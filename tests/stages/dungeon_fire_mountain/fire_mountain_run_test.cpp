// The fire mountain headless on the fake clock: entered from the game-type map (type 4),
// the real stage loads on placeholders (the tower atlas it waits for comes in as a
// loaded placeholder) and plays five acts of fixed monsters at fixed levels; the last
// kill of each act drops ingredients, and the run ends in the dungeon result popup (9)
// granting them. A fail reports the acts cleared and grants what was gathered; a
// refused entry fee starts no fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/ui/dungeon_result/dungeon_result.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_normal/list/item.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select.h"
#include "contents/dungeon/ui/dungeon_select/list_page_abstract.h"
#include "contents/ingredient/ui/reward_slot/reward_slot.h"
#include "contents/ingredient/ui/reward_slot/reward_slot_group.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/services/ingredient_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/team/enemy_team.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "platform/core/trace.h"
#include "platform/display/button.h"
#include "platform/display/display_renderer.h"
#include "platform/display/text_field.h"
#include "stages/battle_stage_fixture.h"
#include "stages/dungeon_fire_mountain/dungeon_fire_mountain_enum.h"
#include "stages/dungeon_fire_mountain/game_data.h"
#include "stages/dungeon_fire_mountain/game_ui/word/act.h"
#include "stages/dungeon_fire_mountain/scene/ui_scene.h"
#include "stages/dungeon_fire_mountain/stage_dungeon_fire_mountain.h"
#include "stages/dungeon_fire_mountain/state/act_states.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/game_ui/boss_gauge.h"
#include "stages/ingame_abstract/game_ui/dungeon_word/result_fail.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
#include "ui/common/profile.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace fire_mountain_run_test {

namespace vp = vesk::platform;
using vesk::contents::dungeon::logic::dungeon_info_manager;
using vesk::stages::dungeon_fire_mountain::stage_dungeon_fire_mountain;
using e = vesk::stages::dungeon_fire_mountain::dungeon_fire_mountain_enum;
using popup_enums = vesk::common_lib::popup::popup_enums;
using vesk::ui::popup::gpu::popup_manager;
using result_popup = vesk::contents::dungeon::ui::dungeon_result::dungeon_result;
namespace st = vesk::stages::dungeon_fire_mountain::state;

// One number does three jobs here: it is the stage id the stage manager reports, the dungeon index
// of the card and the result popup, and the key of the play count.
constexpr int FIRE_MOUNTAIN = 25;
// Taken once for each run: a wallet of 1000 holds 800 after the first entry and 600 after a second
// one.
constexpr double FEE = 200;

// Helpers over the live stage. monsters() and indexes() read who still stands, win_act() fells
// them and waits for the next state, and gathered() reads the run's own reward list while owned()
// reads what the player has, so a test can compare the two around a grant.
class fire_mountain_run : public dungeon_battle_test::battle_stage_fixture {
 protected:
  fire_mountain_run()
      : battle_stage_fixture(FIRE_MOUNTAIN, vesk::logic::game::game_enum::GAME_TYPE_DUNGEON_FIRE_MOUNTAIN,
                             [] { return stage_dungeon_fire_mountain::create(); }) {}

  // The base set-up has to come first: the hero's level is written on top of what it prepares.
  void SetUp() override {
    battle_stage_fixture::SetUp();
    vesk::obj::hero::logic::info::hero_info_manager::getInstance().info()->set_level(300);
  }

  static vesk::logic::user::user_data& wallet() { return vesk::logic::user::user_data::getInstance(); }
  // The cast gives null while no fire mountain stage is up. act() allows for that, but monsters()
  // and gathered() go straight through the pointer, so call them only once a run has been reached.
  stage_dungeon_fire_mountain* stage() const { return dynamic_cast<stage_dungeon_fire_mountain*>(battle_stage()); }
  // -1 means no stage or no game data. No act has that number, so a comparison fails cleanly, and
  // win_act() can print it in its message at any time.
  int act() const { return stage() && stage()->game_data() ? stage()->game_data()->act() : -1; }
  // Living units only: null entries and the dead are left out, and a missing list gives an empty
  // result.
  std::vector<std::shared_ptr<vesk::obj::unit::unit>> monsters() const {
    std::vector<std::shared_ptr<vesk::obj::unit::unit>> out;
    if (auto list = stage()->monster_list())
      for (const auto& u : list->data())
        if (u && !u->is_dead()) out.push_back(u);
    return out;
  }
  // Sorted, so the order in which the units were made does not matter. Duplicates stay, because
  // the number of each kind is part of what is compared; an expected list must therefore be in
  // ascending order.
  std::vector<int> indexes() const {
    std::vector<int> out;
    for (const auto& u : monsters()) out.push_back(u->index());
    std::sort(out.begin(), out.end());
    return out;
  }
  // Every enemy of the act falls; waits for the next act's battle (or the result).
  void win_act(int in_next_state) {
    vesk::obj::team::util::util_enemy_team::getInstance().dead_all();
    // ASSERT_TRUE returns from the function it stands in, so this helper has to be void, and a
    // failure here ends the helper but not the test that called it.
    ASSERT_TRUE(until_state(in_next_state, 30000)) << "state " << state() << " act " << act();
  }
  // Null until the popup exists with this type, so tests wait for result_shown() before they read
  // anything from it.
  static std::shared_ptr<result_popup> result() {
    return std::dynamic_pointer_cast<result_popup>(
        popup_manager::getInstance().get_popup(popup_enums::POPUP_DUNGEON_RESULT));
  }
  static bool result_shown() {
    auto w = result();
    return w && popup_manager::getInstance().is_show(popup_enums::POPUP_DUNGEON_RESULT);
  }
  static int owned(int in_kind) { return vesk::logic::services::ingredients().get_count(in_kind); }
  // Adds up the values of the type 6 entries with this index, so several drops of one kind count
  // together: entries worth 2 and 3 give 5. Entries of other types are passed over.
  int gathered(int in_kind) const {
    int n = 0;
    for (const auto& r : stage()->game_data()->gain_reward_vec())
      if (r && r->type() == 6 && r->index() == in_kind) n += static_cast<int>(r->value());
    return n;
  }
  // Writes a picture to look at; it is compared with nothing. A folder that already exists is no
  // error, and a failed render marks the test as failed without stopping it.
  void png(const std::string& in_name) {
    std::filesystem::create_directories(std::string(VESK_BINARY_DIR "/screens"));
    EXPECT_TRUE(vp::render_stage_to_png(*display_, std::string(VESK_BINARY_DIR "/screens/") + in_name));
  }
};

TEST_F(fire_mountain_run, five_acts_of_fixed_monsters_end_in_the_result_popup_granting_the_ingredients) {
  // Without this the fee of 200 could not be paid and no fight would start, as the refused-entry
  // test shows.
  ASSERT_TRUE(wallet().star_stone_add(1000, "", false));
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE)) << "state " << state();
  EXPECT_TRUE(stage()->is_loaded_dungeon_atlas()) << "the missing tower atlas counts as loaded";
  EXPECT_DOUBLE_EQ(wallet().star_stone(), 1000 - FEE) << "the intro run took the fee";
  // The monster-appear state hands over on its first frame, so no frame ends in it.
  EXPECT_EQ(visited_, (std::vector<int>{-1, e::STATE_INTRO_RUN, e::STATE_RUN, e::STATE_MAKE_MONSTER,
                                        e::STATE_MONSTER_APPEAR_MOVE, e::STATE_BATTLE}));
  EXPECT_EQ(stage()->hud_btm()->profile()->txt_top()->text(), "불의 산 진행 중");
  // text() gives back the markup too, so the font tag is part of the expected string.
  EXPECT_EQ(stage()->hud_btm()->profile()->txt_btm()->text(), "<font color='#FFFF00'>1</font>막");
  struct act_case {
    int level;
    std::vector<int> monsters;
  };
  // Row a - 1 belongs to act a. The monsters are listed in ascending order to match indexes(). Act
  // 2 is act 1's nine with one 41 added.
  const std::vector<act_case> acts{
      {10, {54, 54, 60, 60, 62, 62, 63, 63, 63}},
      {30, {41, 54, 54, 60, 60, 62, 62, 63, 63, 63}},
      {50, {23, 23, 23, 41, 41, 41}},
      {60, {41, 41, 59, 59}},
      {80, {59, 59, 59, 69}},
  };
  int before[4];
  // Read in the first battle, before any act is won, so the difference at the end is what this run
  // granted.
  for (int k = 0; k < 4; ++k) before[k] = owned(k);
  for (int a = 1; a <= 5; ++a) {
    SCOPED_TRACE("act " + std::to_string(a));
    ASSERT_EQ(act(), a);
    EXPECT_EQ(indexes(), acts[a - 1].monsters);
    for (const auto& u : monsters()) EXPECT_EQ(u->lv(), acts[a - 1].level);
    EXPECT_EQ(stage()->game_data()->is_boss_appear_act(), a == 5);
    // Only act 5's boss brings up the boss gauge.
    if (a < 5)
      EXPECT_EQ(stage()->boss_gauge(), nullptr);
    else
      EXPECT_TRUE(stage()->boss_gauge() && stage()->boss_gauge()->visible());
    if (a < 5) {
      win_act(e::STATE_RUN);
      ASSERT_TRUE(stage()->ui_scene()->act()->visible());
      // The counter has already moved on when the run state begins: after act 1 falls the word
      // reads "ACT 2".
      EXPECT_EQ(stage()->ui_scene()->act()->txt()->text(), "ACT " + std::to_string(a + 1));
      if (a == 1) {
        // The condition never holds, so this just lets 250 ms pass before the picture; the result
        // is ignored on purpose.
        frames_until([] { return false; }, 250);
        png("fire_mountain_act2.png");
      }
      ASSERT_TRUE(until_state(e::STATE_BATTLE)) << "state " << state();
    } else {
      // Drops the path of the earlier acts. The run is still in battle when recording resumes,
      // which is why the list expected below begins with STATE_BATTLE.
      visited_.clear();
      win_act(e::STATE_RESULT);
    }
  }
  // One past the last act. The popup reports the acts cleared, one less than this counter: 6 gives
  // 5 here, and a fall in act 4 gives 3.
  EXPECT_EQ(act(), 6);
  // The stage-clear state bridges on at once, within the frame it was entered.
  EXPECT_EQ(visited_, (std::vector<int>{e::STATE_BATTLE, e::STATE_BRIDGE, e::STATE_STAGE_CLEAR_MOVE, e::STATE_RESULT}));
  // Entering the result state does not mean the popup is up yet, so it gets its own wait.
  ASSERT_TRUE(frames_until([] { return result_shown(); }, 3000));
  EXPECT_EQ(result()->dungeon_index(), FIRE_MOUNTAIN);
  EXPECT_EQ(result()->act(), 5);
  EXPECT_EQ(dungeon_info_manager::getInstance().get_play_count(FIRE_MOUNTAIN), 1);
  // One drop per act, each granted: the run's list is what the player now owns more of,
  // and the HUD slots counted the same.
  int drops = 0;
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(owned(k) - before[k], gathered(k)) << "kind " << k;
    EXPECT_LE(gathered(k), 8);
    EXPECT_EQ(stage()->ui_scene()->reward_slot()->get_slot(k)->count(), gathered(k)) << "kind " << k;
    // Counts kinds, not single drops: five acts dropping kinds 0, 0, 1, 1 and 3 would give 3. That
    // is why the bound below is 2 and not 5.
    drops += gathered(k) > 0 ? 1 : 0;
  }
  EXPECT_GE(drops, 2);
  EXPECT_GE(gathered(3), 1) << "the boss act always drops the top kind";
  frames_until([] { return false; }, 400);
  png("fire_mountain_result.png");
}

TEST_F(fire_mountain_run, a_fail_in_act_four_reports_three_acts_and_grants_acts_one_to_three) {
  ASSERT_TRUE(wallet().star_stone_add(1000, "", false));
  enter();
  for (int a = 1; a <= 3; ++a) {
    ASSERT_TRUE(until_state(e::STATE_BATTLE)) << "state " << state();
    win_act(e::STATE_RUN);
  }
  ASSERT_TRUE(until_state(e::STATE_BATTLE)) << "state " << state();
  ASSERT_EQ(act(), 4);
  // Taken before the team falls, as the run's list at this moment is what the fail has to grant.
  std::vector<int> kept(4);
  for (int k = 0; k < 4; ++k) kept[k] = gathered(k);
  int before[4];
  // Three acts have already dropped something by now. If drops were granted as they fell, the
  // difference checked below would be 0; matching kept shows that the grant comes with the fail.
  for (int k = 0; k < 4; ++k) before[k] = owned(k);
  vesk::obj::team::util::util_my_team::getInstance().dead_all();
  ASSERT_TRUE(until_state(e::STATE_STAGE_FAIL, 10000)) << "state " << state();
  EXPECT_TRUE(stage()->ui_scene()->result_fail()->visible());
  EXPECT_EQ(stage()->ui_scene()->result_fail()->txt()->text(), "FAIL");
  // Checked in the fail state, before the wait for the popup, so the grant must not depend on the
  // popup being shown.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(owned(k) - before[k], kept[k]) << "granted at the fail, kind " << k;
  ASSERT_TRUE(frames_until([] { return result_shown(); }, 3000));
  EXPECT_EQ(result()->act(), 3);
  EXPECT_EQ(dungeon_info_manager::getInstance().get_play_count(FIRE_MOUNTAIN), 0) << "a fail counts no play";
}

TEST_F(fire_mountain_run, challenge_again_starts_a_new_run_on_the_same_stage_and_pays_again) {
  ASSERT_TRUE(wallet().star_stone_add(1000, "", false));
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE)) << "state " << state();
  win_act(e::STATE_RUN);
  ASSERT_TRUE(until_state(e::STATE_BATTLE)) << "state " << state();
  // Makes sure there is something to clear; otherwise the empty list and zero slots checked after
  // the restart would prove nothing.
  ASSERT_GT(gathered(0), 0);
  vesk::obj::team::util::util_my_team::getInstance().dead_all();
  // One wait covers both the fail state and the popup that follows it, hence the longer limit.
  ASSERT_TRUE(frames_until([] { return result_shown(); }, 8000));
  EXPECT_EQ(result()->act(), 1);
  // Kept only to compare addresses after the restart.
  auto* built = stage();
  result()->on_challenge();
  std::shared_ptr<vesk::ui::popups::common_confirm::common_confirm> confirm;
  // confirm is captured by reference, so the popup found by the last call is still at hand after
  // the wait.
  ASSERT_TRUE(frames_until(
      [&] {
        confirm = std::dynamic_pointer_cast<vesk::ui::popups::common_confirm::common_confirm>(
            popup_manager::getInstance().get_popup(popup_enums::POPUP_COMMON_CONFIRM));
        return confirm && popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON_CONFIRM);
      },
      3000));
  frames_until([] { return false; }, 500);
  // The bounds are asked for relative to the display, the space the pointer events use, and the
  // press and release both land on the button's centre.
  const auto b = confirm->btn_action()->btn()->get_bounds(display_.get());
  display_->on_pointer_down(0, b.x + b.width / 2, b.y + b.height / 2);
  display_->on_pointer_up(0, b.x + b.width / 2, b.y + b.height / 2);
  visited_.clear();
  // Stops at the intro run so that the reset can be seen before a new fight changes the act, the
  // rewards or the slots.
  ASSERT_TRUE(until_state(e::STATE_INTRO_RUN, 5000)) << "state " << state();
  EXPECT_EQ(stage(), built) << "the same stage, not rebuilt";
  EXPECT_EQ(act(), 1);
  EXPECT_TRUE(stage()->game_data()->gain_reward_vec().empty());
  for (int k = 0; k < 4; ++k) EXPECT_EQ(stage()->ui_scene()->reward_slot()->get_slot(k)->count(), 0) << "kind " << k;
  ASSERT_TRUE(until_state(e::STATE_BATTLE)) << "state " << state();
  EXPECT_FALSE(stage()->ui_scene()->result_fail()->visible()) << "faded out by the stage reset";
  EXPECT_TRUE(stage()->touchable());
  EXPECT_DOUBLE_EQ(wallet().star_stone(), 1000 - 2 * FEE);
}

TEST_F(fire_mountain_run, a_refused_entry_fee_starts_no_fight_and_leaves_for_the_world) {
  // No free entry offline and no star stones: the real payment is refused.
  ASSERT_DOUBLE_EQ(wallet().star_stone(), 0);
  enter();
  ASSERT_TRUE(
      frames_until([] { return vesk::common_lib::stage::stage_manager::getInstance().current_stage_id() == 1; }, 8000));
  // Searches the whole recorded path, because a fight that had started and ended again would not
  // show in the final state.
  EXPECT_EQ(std::count(visited_.begin(), visited_.end(), e::STATE_RUN), 0);
  EXPECT_EQ(std::count(visited_.begin(), visited_.end(), e::STATE_BATTLE), 0);
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON)) << "the shortage popup";
  // Still 0 and not -200: a refused payment must leave the balance alone.
  EXPECT_DOUBLE_EQ(wallet().star_stone(), 0);
}

TEST_F(fire_mountain_run, timings_heal_and_the_watchdog_follow_their_clocks) {
  ASSERT_TRUE(wallet().star_stone_add(1000, "", false));
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE)) << "state " << state();
  auto* b = stage()->brain_abstract();
  // The walk-in: (WIDTH / 2 + 100) / 700 game seconds, 780 / 700 on the 1360 screen.
  auto appear = std::dynamic_pointer_cast<st::state_monster_appear>(b->get_state(e::STATE_MONSTER_APPEAR));
  ASSERT_TRUE(appear);
  EXPECT_DOUBLE_EQ(appear->duration(), (vesk::logic::enums::WIDTH / 2 + 100) / 700);
  if (vesk::logic::enums::WIDTH == 1360) {
    // The plain numbers apply to a width of 1360 only: 1360 / 2 + 100 = 780. On another width the
    // formula above is the only check.
    EXPECT_DOUBLE_EQ(appear->duration(), 780.0 / 700);
  }

  // The regroup heals each living unit by 20 % of its maximum hp.
  auto hero = stage()->hero();
  ASSERT_TRUE(hero);
  const double max_hp = hero->max_hp();
  // Half the hp is taken away so that the heal has room and is not hidden by the cap at max_hp.
  hero->sub_hp(max_hp / 2);
  const double low = hero->hp();
  win_act(e::STATE_RESET_FORMATION);
  // The heal is rounded to the nearest whole number: with a maximum of 1003, 20 % is 200.6 and the
  // unit gains 201. The sum never goes above the maximum.
  EXPECT_DOUBLE_EQ(hero->hp(), std::min(max_hp, low + std::floor(max_hp * 0.2 + 0.5)));

  // At game speed 2.5 the boss pause (1.5 s and 2 s of game time) takes 1.4 real seconds.
  ASSERT_TRUE(vesk::logic::game::save_data::getInstance().game_speed_buff(2, 3600));
  ASSERT_TRUE(
      vesk::logic::game::save_data::getInstance().game_speed_set(vesk::logic::game::game_enum::GAME_SPEED_TYPE_3X));
  // Sent after the speed is set so that the running stage takes it up. The 3X type plays at 2.5,
  // as the assertion before the count confirms.
  vesk::logic::game::game_manager::getInstance().dispatch_event(vesk::logic::game::game_enum::EVENT_REFRESH_SPEED);
  // Starts at 2 because act 1 was won for the heal check; winning act 4 leads on to the boss pause
  // of act 5.
  for (int a = 2; a <= 4; ++a) {
    ASSERT_TRUE(until_state(e::STATE_BATTLE)) << "state " << state();
    win_act(e::STATE_RUN);
  }
  ASSERT_TRUE(until_state(e::STATE_BOSS_READY)) << "state " << state();
  ASSERT_DOUBLE_EQ(stage()->game_data()->game_speed(), 2.5);
  int frames = 0;
  ASSERT_TRUE(frames_until(
      [&] {
        if (state() != e::STATE_BOSS_READY) return true;
        ++frames;
        return false;
      },
      5000));
  EXPECT_EQ(state(), e::STATE_BATTLE);
  // 3.5 s of game time / 2.5 = 1.4 s. Two frames of slack cover the edges, since the frame that
  // entered the state is not counted.
  EXPECT_NEAR(frames * FRAME_MS, 1400, 2 * FRAME_MS);
}

TEST_F(fire_mountain_run, an_act_that_cannot_be_built_is_traced_and_made_again_after_twenty_real_seconds) {
  ASSERT_TRUE(wallet().star_stone_add(1000, "", false));
  std::vector<std::string> errors;
  // The sink writes into a local vector through a reference, so it must be taken off again before
  // the test returns.
  vp::set_trace_sink([&errors](const std::string& in_line) {
    if (in_line.find("make monster error!") != std::string::npos) errors.push_back(in_line);
  });
  enter();
  // The team has to be removed during the run, before the make-monster state asks for it.
  ASSERT_TRUE(until_state(e::STATE_RUN)) << "state " << state();
  auto& battle = vesk::logic::battle::battle_manager::getInstance();
  // Holds on to the team so that the same object can be put back later.
  const auto side = battle.enemy_team();
  ASSERT_NE(side, nullptr);
  battle.set_enemy_team(nullptr);
  ASSERT_TRUE(until_state(e::STATE_MAKE_MONSTER));
  // One line for one failed attempt: the state must not trace again on each frame while it waits.
  EXPECT_EQ(errors.size(), 1u);
  frames_until([] { return false; }, 19000);
  EXPECT_EQ(state(), e::STATE_MAKE_MONSTER);
  EXPECT_EQ(errors.size(), 1u);
  // Nothing new after 19 s and a second line within the next 3 s places the retry around the
  // twenty-second mark.
  ASSERT_TRUE(frames_until([&] { return errors.size() == 2; }, 3000));
  EXPECT_EQ(state(), e::STATE_MAKE_MONSTER);
  battle.set_enemy_team(side);
  // Putting the team back does not build the act at once; the next retry does, so the limit has to
  // be longer than twenty seconds.
  ASSERT_TRUE(until_state(e::STATE_BATTLE, 30000)) << "state " << state();
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_FALSE(side->unit_items_alive().empty());
  vp::set_trace_sink(nullptr);
}

TEST_F(fire_mountain_run, the_gold_and_star_stone_showers_pay_nothing_here) {
  ASSERT_TRUE(wallet().star_stone_add(1000, "", false));
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE)) << "state " << state();
  // Both balances are read after the fee is gone, so any change from here on would come from the
  // showers.
  const double gold = wallet().gold();
  const double stones = wallet().star_stone();
  auto& battle = vesk::logic::battle::battle_manager::getInstance();
  battle.make_reward_gold_shower(10);
  battle.make_reward_star_stone_shower(10);
  // Gives the showers half a second to play before the balances are read again.
  frames_until([] { return false; }, 500);
  EXPECT_DOUBLE_EQ(wallet().gold(), gold);
  EXPECT_DOUBLE_EQ(wallet().star_stone(), stones);
}

TEST_F(fire_mountain_run, the_dungeon_card_enters_the_fire_mountain_after_the_paid_entry_is_confirmed) {
  namespace sel = vesk::contents::dungeon::ui::dungeon_select;
  ASSERT_TRUE(wallet().star_stone_add(1000, "", false));
  // Past the entry level (400) of the main dungeon's best stage.
  dungeon_info_manager::getInstance().get_item(20)->reset_stage(500, 500, 500);
  auto tap = [this](const vp::display_object& in_obj) {
    const auto b = in_obj.get_bounds(display_.get());
    display_->on_pointer_down(0, b.x + b.width / 2, b.y + b.height / 2);
    display_->on_pointer_up(0, b.x + b.width / 2, b.y + b.height / 2);
  };
  ASSERT_TRUE(popup_manager::getInstance().show(popup_enums::POPUP_DUNGEON_SELECT, std::any(1)));
  std::shared_ptr<sel::dungeon_normal::list::item> card;
  // The popup, its page and the list can each be absent or empty for some frames, so every step is
  // tested and the wait goes on until the first card is there.
  ASSERT_TRUE(frames_until(
      [&] {
        auto w = std::dynamic_pointer_cast<sel::dungeon_select>(
            popup_manager::getInstance().get_popup(popup_enums::POPUP_DUNGEON_SELECT));
        auto page = w ? std::dynamic_pointer_cast<sel::list_page_abstract>(w->page(1)) : nullptr;
        if (!page || !page->list() || page->list()->item_count() == 0) return false;
        card = std::dynamic_pointer_cast<sel::dungeon_normal::list::item>(page->list()->get_item(0));
        return card != nullptr;
      },
      3000));
  ASSERT_EQ(card->dungeon_index(), FIRE_MOUNTAIN);
  // Offline no free entry counts: the card asks to pay the shared fee.
  card->on_enter();
  std::shared_ptr<vesk::ui::popups::common_confirm::common_confirm> confirm;
  ASSERT_TRUE(frames_until(
      [&] {
        confirm = std::dynamic_pointer_cast<vesk::ui::popups::common_confirm::common_confirm>(
            popup_manager::getInstance().get_popup(popup_enums::POPUP_COMMON_CONFIRM));
        // The button is part of the condition because it is dereferenced for the tap below.
        return confirm && popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON_CONFIRM) &&
               confirm->btn_action();
      },
      3000));
  frames_until([] { return false; }, 500);
  tap(*confirm->btn_action()->btn());
  ASSERT_TRUE(frames_until(
      [] { return vesk::common_lib::stage::stage_manager::getInstance().current_stage_id() == FIRE_MOUNTAIN; }, 5000));
  ASSERT_TRUE(until_state(e::STATE_BATTLE)) << "state " << state();
  // 800 is left. Had the confirm button charged as well as the intro run, it would be 600.
  EXPECT_DOUBLE_EQ(wallet().star_stone(), 1000 - FEE) << "paid once, by the intro run";
}

}  // namespace fire_mountain_run_test
