// The trial headless on the fake clock: entered from the shell's game-type map (type 5),
// the real stage loads on placeholders and a run passes its three phases. The first trial
// asks for the onlooker's talks and returns to the world after its notice; replays pay
// their entry, gather ring-pet material per phase and end in the result popup; the thunder
// refuses every revival and settles its own outcome after it has ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_story_cooltime/dungeon_story_cooltime_info_manager.h"
#include "contents/dungeon/ui/dungeon_result/obj/btn_challenge.h"
#include "contents/dungeon/ui/dungeon_result/obj/reward_group.h"
#include "contents/dungeon/ui/dungeon_trial_result/dungeon_trial_result.h"
#include "contents/equipment/api/ring_pet_grants.h"
#include "contents/equipment/ui/ring_pet_material/reward_slot.h"
#include "contents/equipment/ui/ring_pet_material/reward_slot_group.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/skill_obj/skill_obj_list.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/unit.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "stages/battle_stage_fixture.h"
#include "stages/dungeon_trial/bg_deco/bg_deco_list.h"
#include "stages/dungeon_trial/bg_deco/bg_deco_trial.h"
#include "stages/dungeon_trial/dungeon_trial_enum.h"
#include "stages/dungeon_trial/game_ui/word/trial_phase.h"
#include "stages/dungeon_trial/scene/bg_deco_scene.h"
#include "stages/dungeon_trial/scene/ui_scene.h"
#include "stages/dungeon_trial/stage_dungeon_trial.h"
#include "stages/dungeon_trial/state/battle/state_make_monster.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/game_ui/boss_gauge.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/ingame_abstract/util/util_revival.h"
#include "stages/world/brain.h"
#include "stages/world/stage_world.h"
#include "support/skill_tables_loaded.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "ui/popup/gpu/popup_manager.h"

namespace trial_run_test {

namespace vp = vesk::platform;
using vesk::contents::dungeon::logic::dungeon_info_manager;
using vesk::contents::dungeon::logic::dungeon_story_cooltime::dungeon_story_cooltime_info_manager;
using vesk::stages::dungeon_trial::dungeon_trial_enum;
using vesk::stages::dungeon_trial::stage_dungeon_trial;
using te = dungeon_trial_enum;
using popup_enums = vesk::common_lib::popup::popup_enums;
using result_popup = vesk::contents::dungeon::ui::dungeon_trial_result::dungeon_trial_result;
using vesk::tutorial::tutorial_enum;

// Drives whole trial runs through the real stage and checks what each phase leaves behind. A test
// sets the trial level, pays in star stones if it is a replay, enters, and then steps from state
// to state by killing the enemies, ending the thunder or ending a talk. Rewards are read in three
// places: the HUD slot, the stage's gained rewards and the ring-pet store. The records, currency
// and tutorials are singletons, so a level must be set before the stage is entered.
constexpr int TRIAL_ID = 26;
constexpr int GAME_TYPE_TRIAL = 5;

// Adds the trial's preconditions and shortcuts to the shared battle fixture, which supplies the
// clock, the entry and the waiting for states.
class trial_run : public dungeon_battle_test::battle_stage_fixture {
 protected:
  trial_run() : battle_stage_fixture(TRIAL_ID, GAME_TYPE_TRIAL, [] { return stage_dungeon_trial::create(); }) {}

  // The base set-up runs first, since the lines after it adjust the records. A test that needs a
  // locked trial has to lower these values again.
  void SetUp() override {
    battle_stage_fixture::SetUp();
    // The thunder is a skill of the table: its record says whom it strikes.
    ASSERT_TRUE(vesk::test::skill_tables_loaded());
    // The main dungeon is past stage 2000 and the dragon is cleared: the first trial is open.
    if (auto main = records().get_item(20)) main->reset_stage(2001, 2001, 2001);
    // Stage 2 means that stage 1 is behind the player; a record still at 1 counts as not cleared.
    if (auto dragon = records().get_item(23)) dragon->reset_stage(2, 2, 2);
    // Entering the trial starts a cooldown. Clearing it here lets a test attribute the remaining
    // time to its own entry.
    dungeon_story_cooltime_info_manager::getInstance().clear();
    // Notes the clock time at which the thunder's end is announced, whether the thunder itself or
    // survive_thunder() sends the event. The callback captures this fixture.
    thunder_end_ =
        vp::listen(vesk::logic::game::game_manager::getInstance(), "thunder_black_trial_end",
                   [this](const vp::common_event&) { thunder_ended_at_ = vesk::platform::current_clock().now_ms(); });
  }

  static dungeon_info_manager& records() { return dungeon_info_manager::getInstance(); }
  // Null when the battle stage is not the trial's. The helpers below dereference it unchecked, so
  // call them after the stage has been entered.
  stage_dungeon_trial* stage() const { return dynamic_cast<stage_dungeon_trial*>(battle_stage()); }
  // Puts the trial record at the given level. The ASSERT leaves just this helper, so the calling
  // test goes on even if the record is absent.
  void set_level(int in_lv) {
    auto trial = records().get_item(TRIAL_ID);
    ASSERT_NE(trial, nullptr);
    trial->reset_stage(in_lv, in_lv, in_lv);
  }
  // Hands out the team's own list by reference; its content changes as units die, so copy it
  // before killing.
  const std::vector<std::shared_ptr<vesk::obj::unit::unit>>& enemies() const {
    return stage()->character_scene()->enemy_team()->unit_items_alive();
  }
  // Ends a monster phase by force and waits for the state that should follow: STATE_RESET after
  // the first phase, STATE_CLEAR after the third.
  bool kill_enemies_until(int in_state) {
    vesk::obj::team::util::util_enemy_team::getInstance().dead_all();
    // The dragon is a big monster, which the side's kill leaves to its own parts.
    const auto alive = enemies();
    // Walks a copy, because a death may alter the team's living list during the loop.
    for (const auto& u : alive)
      if (u && !u->is_dead()) u->dead(false);
    return until_state(in_state, 20000);
  }
  // The party lives through the thunder: its strikes are taken off the field and its end
  // is announced as the thunder itself would.
  void survive_thunder() {
    // The strikes go before the announcement; left on the field, they could still kill the party
    // after the phase is declared over.
    if (auto* skills = stage()->skill_obj()) skills->reset();
    vesk::logic::game::game_manager::getInstance().dispatch_event("thunder_black_trial_end");
  }
  // Null while the popup is not up, or if the entry has another type, so it can be polled.
  result_popup* result() const {
    return dynamic_cast<result_popup*>(
        vesk::ui::popup::gpu::popup_manager::getInstance().get_popup(popup_enums::POPUP_DUNGEON_TRIAL_RESULT).get());
  }
  // The popup exists before its contents do. A non-empty title on the challenge button is taken as
  // the sign that its parts are built and can be read or drawn.
  bool popup_ready() {
    return frames_until(
        [this] { return result() && result()->btn_challenge() && !result()->btn_challenge()->title().empty(); }, 5000);
  }
  // The count shown on the HUD's first slot, as opposed to the rewards really booked, which
  // gathered() adds up.
  int slot_count() const { return stage()->ui_scene()->reward_slot()->get_slot(0)->count(); }
  // Sums the rewards of type 19 that the stage has booked. The condition covers the null check
  // too, so an empty entry adds 0.
  double gathered() const {
    double sum = 0;
    for (const auto& r : stage()->game_data_abstract()->gain_reward_vec()) sum += r && r->type() == 19 ? r->value() : 0;
    return sum;
  }
  // Writes the current display under the build directory. Nothing is compared with a reference
  // picture; the check is that rendering succeeds.
  void png(const std::string& in_name) {
    std::filesystem::create_directories(std::string(VESK_BINARY_DIR "/screens"));
    EXPECT_TRUE(vp::render_stage_to_png(*display_, std::string(VESK_BINARY_DIR "/screens/") + in_name));
  }
  std::string text(uint32_t in_key) const { return vesk::logic::lang::lang_manager::getInstance().get_text(in_key); }

  vp::listener_handle thunder_end_;
  // -1 means no end announced yet; 0 is a valid clock reading, hence the tests for >= 0.
  double thunder_ended_at_ = -1;
};

TEST_F(trial_run, the_first_phase_fields_the_horde_between_the_trial_bands_under_its_phase_word) {
  set_level(1);
  enter();
  ASSERT_TRUE(until_state(te::STATE_BATTLE)) << "state " << state();
  // The intro and the announcement hand over to their bridges within their first frame.
  EXPECT_EQ(visited_, (std::vector<int>{-1, te::STATE_BRIDGE, te::STATE_MAKE_MONSTER, te::STATE_MONSTER_APPEAR,
                                        te::STATE_MONSTER_APPEAR_MOVE, te::STATE_BATTLE}));
  auto& etc = vesk::logic::game::game_etc_manager::getInstance();
  // The sky band ends at 440 and the ground band begins at 450, so the two never overlap.
  EXPECT_EQ(etc.sky_pos_y_min(), 280);
  EXPECT_EQ(etc.sky_pos_y_max(), 440);
  EXPECT_EQ(etc.ground_pos_y_min(), 450);
  EXPECT_EQ(etc.ground_pos_y_max(), 600);
  // Counts by kind, since the order in the living list does not matter here.
  std::map<int, int> kinds;
  for (const auto& u : enemies()) {
    ++kinds[u->index()];
    EXPECT_EQ(u->lv(), 260);
  }
  EXPECT_EQ(kinds, (std::map<int, int>{{10, 10}, {39, 2}, {40, 4}}));
  EXPECT_FALSE(stage()->ui_scene()->is_replay_hud());
  // The cooldown was cleared in SetUp, so time left now shows that the entry itself started it.
  EXPECT_GT(dungeon_story_cooltime_info_manager::getInstance().get_remain_sec(TRIAL_ID), 1);
  auto* deco = stage()->bg_deco_scene()->bg_deco()->trial();
  ASSERT_NE(deco, nullptr);
  ASSERT_NE(deco->onlooker(), nullptr);
  EXPECT_EQ(stage()->ui_scene()->trial_phase()->txt()->text(), text(vesk::logic::lang::lang_enum::TRIAL_1ST));
  // For the picture: the phase word and the crowd as the announcement shows them.
  deco->show_onlooker();
  // For the picture alone: the first trial earns no material, so the slot would otherwise stay
  // empty.
  stage()->ui_scene()->reward_slot()->add_count(0, 3);
  // A condition that is never true lets the frames run for the whole time given; the tests use
  // this as a plain wait.
  frames_until([] { return false; }, 600);
  stage()->ui_scene()->trial_phase()->show(1);
  frames_until([] { return false; }, 900);
  png("trial_phase1_level1.png");
}

TEST_F(trial_run, the_first_trial_asks_for_both_talks_goes_on_when_they_end_at_once_and_leaves_after_its_notice) {
  set_level(1);
  auto& tutorials = vesk::logic::services::tutorial();
  enter();
  ASSERT_TRUE(until_state(te::STATE_BATTLE)) << "state " << state();
  ASSERT_TRUE(kill_enemies_until(te::STATE_RESET));
  // The table gives -1 for level 1. The slot must stay at 0 and not take that value as an amount.
  EXPECT_EQ(slot_count(), 0) << "the first trial pays nothing";
  ASSERT_TRUE(until_state(te::STATE_BRIDGE, 3000));
  // The onlooker's talk starts with the announcement; ended before the bridge is over,
  // the tutorial state has nothing to wait for and the thunder follows.
  EXPECT_TRUE(tutorials.is_playing(tutorial_enum::TYPE_TRIAL_2ND_START));
  // Ending the talk during the bridge is what lets the run reach the thunder without a stop; the
  // second talk below takes the other path.
  tutorials.end();
  ASSERT_TRUE(until_state(te::STATE_TRIAL_2ND, 3000)) << ::testing::PrintToString(visited_);
  survive_thunder();
  ASSERT_TRUE(until_state(te::STATE_RESET, 5000));
  // The phase number has already moved on when STATE_RESET is seen after the thunder.
  EXPECT_EQ(stage()->game_data_abstract()->act(), 3);
  ASSERT_TRUE(frames_until([&] { return tutorials.is_playing(tutorial_enum::TYPE_TRIAL_3RD_START); }, 500));
  ASSERT_TRUE(until_state(te::STATE_TUTO, 3000));
  // Far longer than a state with nothing to wait for would last, so remaining in it proves the
  // wait.
  frames_until([] { return false; }, 2000);
  EXPECT_EQ(state(), te::STATE_TUTO) << "a talk that still runs is waited for";
  tutorials.end();
  ASSERT_TRUE(until_state(te::STATE_BATTLE, 10000)) << ::testing::PrintToString(visited_);
  // Without this an empty field would let the loop below pass with nothing checked.
  ASSERT_FALSE(enemies().empty());
  std::set<int> seen;
  for (const auto& u : enemies()) {
    EXPECT_EQ(u->lv(), 350);
    EXPECT_NE(u->index(), te::MONSTER_NOT_DRAWN);
  }
  ASSERT_TRUE(kill_enemies_until(te::STATE_CLEAR));
  // Clearing level 1 raises the record to 2, which turns later entries into replays.
  EXPECT_EQ(records().get_current_stage(TRIAL_ID), 2);
  EXPECT_EQ(records().get_play_count(TRIAL_ID), 1);
  auto& stages = vesk::common_lib::stage::stage_manager::getInstance();
  // Long enough for a result popup to open if one were coming, yet still before the return to the
  // world.
  frames_until([] { return false; }, 1500);
  EXPECT_FALSE(vesk::ui::popup::gpu::popup_manager::getInstance().is_show(popup_enums::POPUP_DUNGEON_TRIAL_RESULT));
  EXPECT_EQ(stages.current_stage_id(), static_cast<unsigned>(TRIAL_ID));
  ASSERT_TRUE(frames_until([&] { return stages.current_stage_id() == 1; }, 3000));
}

TEST_F(trial_run, a_wipe_in_the_thunder_fails_two_seconds_after_its_end_with_the_first_phase_material) {
  set_level(2);
  // A replay costs 200 here: the 1000 added now stand at 800 once the battle has begun. The first
  // trial's tests need no such stock.
  ASSERT_TRUE(vesk::logic::user::user_data::getInstance().star_stone_add(1000, "test", false));
  enter();
  ASSERT_TRUE(until_state(te::STATE_BATTLE)) << "state " << state();
  EXPECT_TRUE(stage()->ui_scene()->is_replay_hud());
  EXPECT_EQ(vesk::logic::user::user_data::getInstance().star_stone(), 800) << "goods 28 paid by the intro";
  for (const auto& u : enemies()) EXPECT_EQ(u->lv(), 100);
  auto* c = stage()->controller();
  // Revival is open in the monster phase and closes in the thunder. Both sides are checked, so a
  // controller that always refuses would fail.
  EXPECT_TRUE(c->is_revival_enable_state());
  ASSERT_TRUE(kill_enemies_until(te::STATE_RESET));
  EXPECT_EQ(slot_count(), 1);
  ASSERT_TRUE(until_state(te::STATE_TRIAL_2ND, 5000)) << ::testing::PrintToString(visited_);
  EXPECT_FALSE(c->is_revival_enable_state());
  // The whole party falls while the thunder is still running, which must not settle the run early.
  vesk::obj::team::util::util_my_team::getInstance().dead_all();
  frames_until([] { return false; }, 300);
  // Calls the revival code directly, past the controller's state check, to show that it refuses by
  // itself.
  vesk::stages::ingame_abstract::util::util_revival revival;
  EXPECT_FALSE(revival.revival_one_my_team(stage()));
  EXPECT_FALSE(revival.revival_hero(stage(), 1, 1));
  EXPECT_EQ(state(), te::STATE_TRIAL_2ND) << "the thunder settles its outcome only after its end";
  // Here the thunder runs to its own end; survive_thunder() is deliberately not used, as it would
  // clear the strikes.
  ASSERT_TRUE(frames_until([this] { return thunder_ended_at_ >= 0; }, 10000));
  const double ended = thunder_ended_at_;
  ASSERT_TRUE(until_state(te::STATE_FAIL, 5000));
  // The clock counts unscaled time while the delay runs in game time. At speed 2, for example,
  // 1000 ms on the clock make the expected 2000.
  const double speed = stage()->game_data_abstract()->game_speed();
  EXPECT_NEAR((vesk::platform::current_clock().now_ms() - ended) * speed, 2000, 100);
  // A failure leaves the level where it was.
  EXPECT_EQ(records().get_current_stage(TRIAL_ID), 2);
  ASSERT_TRUE(popup_ready());
  // The popup gets the number of phases completed: 1 for a fall in the thunder, 2 for one in the
  // third phase.
  EXPECT_EQ(result()->act(), 1);
  EXPECT_FALSE(result()->is_succ());
  EXPECT_DOUBLE_EQ(gathered(), 1);
  // The booked reward must also reach the ring-pet store, or the popup would promise material the
  // player does not have.
  EXPECT_EQ(vesk::contents::equipment::api::ring_pet_rewards().get_material_count(0), 1);
}

TEST_F(trial_run, a_third_phase_failure_at_level_6_keeps_12_materials_and_fields_no_14_and_no_boss_twice) {
  set_level(6);
  ASSERT_TRUE(vesk::logic::user::user_data::getInstance().star_stone_add(1000, "test", false));
  enter();
  ASSERT_TRUE(until_state(te::STATE_BATTLE)) << "state " << state();
  ASSERT_TRUE(kill_enemies_until(te::STATE_RESET));
  ASSERT_TRUE(until_state(te::STATE_TRIAL_2ND, 5000));
  // Has to be read before survive_thunder(), which empties this list.
  EXPECT_TRUE(stage()->skill_obj() && !stage()->skill_obj()->obj_vec().empty()) << "the thunder is cast";
  survive_thunder();
  ASSERT_TRUE(until_state(te::STATE_RESET, 5000));
  EXPECT_EQ(slot_count(), 12);
  ASSERT_TRUE(until_state(te::STATE_BATTLE, 20000)) << ::testing::PrintToString(visited_);
  // Collects the drawn bosses; insert() reports false for an index already present, which exposes
  // a double.
  std::set<int> bosses;
  int big = 0;
  for (const auto& u : enemies()) {
    EXPECT_EQ(u->lv(), 600);
    // The big monster does not come from the draw, so it is counted apart and skips the boss
    // rules.
    if (u->unit_type() == te::UNIT_TYPE_MONSTER_BIG) {
      ++big;
      continue;
    }
    EXPECT_NE(u->index(), te::MONSTER_NOT_DRAWN);
    EXPECT_TRUE(bosses.insert(u->index()).second) << "boss " << u->index() << " twice";
  }
  EXPECT_EQ(big, 1) << "the dragon comes with the bosses";
  // An upper limit and not an exact count, because a draw that lands on 14 adds nobody.
  EXPECT_LE(bosses.size(), 2u);
  // The third phase shows a boss's hp on the gauge, below the currency bar.
  frames_until([] { return false; }, 300);
  auto* gauge = stage()->boss_gauge();
  ASSERT_NE(gauge, nullptr);
  EXPECT_TRUE(gauge->visible());
  EXPECT_GE(gauge->y(), 60.0F);
  png("trial_phase3_gauge.png");
  // The material of the first two phases is already booked, so this wipe costs just the third
  // phase's 8.
  vesk::obj::team::util::util_my_team::getInstance().dead_all();
  ASSERT_TRUE(until_state(te::STATE_FAIL, 20000));
  ASSERT_TRUE(popup_ready());
  EXPECT_EQ(result()->act(), 2);
  EXPECT_DOUBLE_EQ(gathered(), 12);
  EXPECT_EQ(vesk::contents::equipment::api::ring_pet_rewards().get_material_count(0), 12);
  frames_until([] { return false; }, 600);
  png("trial_result_fail.png");
}

TEST_F(trial_run, a_clear_at_level_6_keeps_level_6_counts_a_play_pays_20_and_offers_levels_5_and_4) {
  set_level(6);
  ASSERT_TRUE(vesk::logic::user::user_data::getInstance().star_stone_add(1000, "test", false));
  enter();
  ASSERT_TRUE(until_state(te::STATE_BATTLE)) << "state " << state();
  ASSERT_TRUE(kill_enemies_until(te::STATE_RESET));
  ASSERT_TRUE(until_state(te::STATE_TRIAL_2ND, 5000));
  survive_thunder();
  ASSERT_TRUE(until_state(te::STATE_BATTLE, 20000));
  ASSERT_TRUE(kill_enemies_until(te::STATE_CLEAR));
  // Level 6 is the top: a clear counts as a play but raises the record no further.
  EXPECT_EQ(records().get_current_stage(TRIAL_ID), 6);
  EXPECT_EQ(records().get_play_count(TRIAL_ID), 1);
  ASSERT_TRUE(popup_ready());
  auto* popup = result();
  EXPECT_TRUE(popup->is_succ());
  // A clear reports 4, one past the last phase, where a failure reports the phases completed.
  EXPECT_EQ(popup->act(), 4);
  EXPECT_DOUBLE_EQ(gathered(), 20);
  EXPECT_EQ(vesk::contents::equipment::api::ring_pet_rewards().get_material_count(0), 20);
  const std::string lv = text(vesk::logic::lang::lang_enum::LV);
  // Searches for a part of the title, since the button may carry more text than the level. From
  // level 6 the two buttons lead one and two levels down.
  EXPECT_NE(popup->btn_challenge()->title().find(lv + "5"), std::string::npos) << popup->btn_challenge()->title();
  EXPECT_NE(popup->btn_challenge_current()->title().find(lv + "4"), std::string::npos);
  // After the pickup notice of the last portion has gone.
  frames_until([] { return false; }, 3000);
  png("trial_result_clear.png");
}

TEST_F(trial_run, a_thunder_that_cannot_be_cast_ends_the_phase_instead_of_waiting_for_ever) {
  set_level(2);
  ASSERT_TRUE(vesk::logic::user::user_data::getInstance().star_stone_add(1000, "test", false));
  enter();
  ASSERT_TRUE(until_state(te::STATE_BATTLE)) << "state " << state();
  ASSERT_TRUE(kill_enemies_until(te::STATE_RESET));
  // Skill 93's record is gone: nothing can be cast, and no end will ever be announced.
  ::vesk::obj::unit::skill_record::local_data::getInstance().clear();
  ASSERT_TRUE(until_state(te::STATE_TRIAL_2ND, 5000));
  // The phase must close without the event, so survive_thunder() is not called; a stage that
  // relied on the event alone would time out here.
  ASSERT_TRUE(until_state(te::STATE_RESET, 5000)) << ::testing::PrintToString(visited_);
  EXPECT_EQ(stage()->game_data_abstract()->act(), 3);
  // Level 2 pays 1 for the horde and 1 for the thunder, even though no strike fell.
  EXPECT_EQ(slot_count(), 2) << "the thunder phase paid its material";
}

TEST_F(trial_run, the_trial_ready_popups_entry_leaves_the_lobby_for_the_trial_which_starts_its_first_run) {
  set_level(1);
  auto& stages = vesk::common_lib::stage::stage_manager::getInstance();
  // Starts from the world stage in place of enter(), so the change of stage and game type has to
  // come from the event.
  ASSERT_TRUE(stages.change_stage(1));
  auto* lobby = dynamic_cast<vesk::stages::world::stage_world*>(stages.get_stage(1).get());
  ASSERT_NE(lobby, nullptr);
  // The lobby must have settled in state 0 before the event is sent, or there may be nobody ready
  // to act on it.
  ASSERT_TRUE(frames_until([lobby] { return lobby->brain() && lobby->brain()->current_state_type() == 0; }, 20000));
  vesk::logic::game::game_manager::getInstance().dispatch_event("enter_dungeon_trial");
  ASSERT_TRUE(frames_until([&] { return stages.current_stage_id() == static_cast<unsigned>(TRIAL_ID); }, 5000));
  ASSERT_TRUE(until_state(te::STATE_MAKE_MONSTER, 10000)) << ::testing::PrintToString(visited_);
  // Confirms that the event's handler set the game type, which this test never does itself.
  EXPECT_EQ(vesk::logic::game::game_manager::getInstance().game_type(), GAME_TYPE_TRIAL);
}

TEST_F(trial_run, the_trial_lobby_needs_stage_1000_passed_the_trial_intro_done_and_the_dragon_cleared) {
  // SetUp already meets the two dungeon conditions, so the tutorial is the one still open. After
  // that, one condition at a time is broken from a state in which the lobby was available.
  auto& etc = vesk::logic::game::game_etc_manager::getInstance();
  auto& done = vesk::tutorial::tutorial_data_manager::getInstance();
  EXPECT_FALSE(etc.is_trial_lobby()) << "tutorial 31 not yet done";
  done.push_data(tutorial_enum::TYPE_TRIAL_INTRO, false);
  EXPECT_TRUE(etc.is_trial_lobby());
  // Back to the uncleared value; it is restored below so that the next refusal can come from the
  // main dungeon alone.
  records().get_item(23)->reset_stage(1, 1, 1);
  EXPECT_FALSE(etc.is_trial_lobby()) << "the dragon not cleared";
  records().get_item(23)->reset_stage(2, 2, 2);
  // The limit itself is not enough: 1000 refuses, while the 2001 from SetUp was accepted.
  records().get_item(20)->reset_stage(1000, 1000, 1000);
  EXPECT_FALSE(etc.is_trial_lobby()) << "the main dungeon at 1000";
}

}  // namespace trial_run_test
