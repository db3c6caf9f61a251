// The infinity dungeon headless on the fake clock: entered from the shell's game-type
// map (type 2), the real stage loads on placeholders and runs its two acts of ten; a
// clear records the next stage and goes straight on, a fail goes one stage back; the
// clear at the account's front reports the ranking and the leaderboard and grants the
// animal of that stage; a wave that cannot be built waits for the 30 s rebuild.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/dungeon/logic/data/save_data.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/leaderboard/leaderboard_enum.h"
#include "logic/leaderboard/leaderboard_manager.h"
#include "logic/services/ranking_service.h"
#include "logic/services/registry.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/team/enemy_team.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/unit/unit.h"
#include "platform/display/display_renderer.h"
#include "platform/display/text_field.h"
#include "stages/battle_stage_fixture.h"
#include "stages/dungeon_ids.h"
#include "stages/dungeon_infinity/brain.h"
#include "stages/dungeon_infinity/controller.h"
#include "stages/dungeon_infinity/dungeon_infinity_enum.h"
#include "stages/dungeon_infinity/game_data.h"
#include "stages/dungeon_infinity/stage_dungeon_infinity.h"
#include "stages/dungeon_infinity/state/state_monster_appear_move.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/ingame_abstract/scene/ui_scene_abstract.h"
#include "tutorial/tutorial_data_manager.h"
#include "ui/common/profile.h"
#include "ui/popup/gpu/popup_manager.h"

namespace {

namespace vp = vesk::platform;
using vesk::contents::dungeon::logic::dungeon_info_manager;
using vesk::stages::dungeon_infinity::dungeon_infinity_enum;
using vesk::stages::dungeon_infinity::stage_dungeon_infinity;
using e = dungeon_infinity_enum;
using popup_enums = vesk::common_lib::popup::popup_enums;

using dungeon_battle_test::INFINITY_ID;
constexpr int GAME_TYPE_INFINITY = 2;

struct recording_ranking : vesk::logic::services::null_ranking_service {
  std::vector<int> stages;
  bool ranking_infinity_set(int32_t in_stage) override {
    stages.push_back(in_stage);
    return true;
  }
};

class infinity_run : public dungeon_battle_test::battle_stage_fixture {
 protected:
  infinity_run()
      : battle_stage_fixture(INFINITY_ID, GAME_TYPE_INFINITY, [] { return stage_dungeon_infinity::create(); }) {}

  void SetUp() override {
    battle_stage_fixture::SetUp();
    ranking_ = std::make_shared<recording_ranking>();
    vesk::logic::services::registry::install<vesk::logic::services::ranking_service>(ranking_);
    // The infinity dungeon is open: its record holds a current stage.
    records().set_current_stage(INFINITY_ID, 1, false);
    // A strong heroine, so the acts are not lost while a test waits for its step.
    vesk::obj::hero::logic::info::hero_info_manager::getInstance().info()->set_level(300);
  }
  void TearDown() override {
    vesk::logic::leaderboard::leaderboard_manager::getInstance().clear();
    battle_stage_fixture::TearDown();
  }

  static dungeon_info_manager& records() { return dungeon_info_manager::getInstance(); }
  static int record_stage() { return records().get_current_stage(INFINITY_ID); }
  stage_dungeon_infinity* stage() const { return dynamic_cast<stage_dungeon_infinity*>(battle_stage()); }
  size_t enemies_alive() const { return stage()->character_scene()->enemy_team()->unit_items_alive().size(); }
  // Downs the whole wave on the field and waits for the battle to leave.
  void win_act() {
    vesk::obj::team::util::util_enemy_team::getInstance().dead_all();
    ASSERT_TRUE(frames_until([this] { return state() != e::STATE_BATTLE; }, 20000)) << "state " << state();
  }

  std::shared_ptr<recording_ranking> ranking_;
};

TEST_F(infinity_run, a_stage_runs_two_acts_of_ten_and_its_clear_goes_straight_on) {
  records().set_current_stage(INFINITY_ID, 5, false);
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE));
  EXPECT_EQ(enemies_alive(), 10u);
  EXPECT_EQ(stage()->game_data()->act(), 1);
  auto move = std::dynamic_pointer_cast<vesk::stages::dungeon_infinity::state::state_monster_appear_move>(
      stage()->brain()->get_state(e::STATE_MONSTER_APPEAR_MOVE));
  ASSERT_NE(move, nullptr);
  EXPECT_GT(move->duration(), 0);
  win_act();
  ASSERT_TRUE(until_state(e::STATE_BATTLE));
  EXPECT_EQ(stage()->game_data()->act(), 2);
  EXPECT_EQ(enemies_alive(), 10u);
  // Act 2 comes on at its start x with the scroll, with no approach walk.
  EXPECT_EQ(move->duration(), 0);
  win_act();
  ASSERT_TRUE(frames_until([] { return record_stage() == 6; }, 30000)) << "state " << state();
  EXPECT_EQ(records().get_play_count(INFINITY_ID), 1);
  EXPECT_EQ(records().get_max_stage_all_time(INFINITY_ID), 6);
  // The states a frame ends in (appear, appear again, clear and result pass within
  // one frame each); the next stage starts at once.
  ASSERT_TRUE(until_state(e::STATE_BATTLE));
  EXPECT_EQ(visited_,
            (std::vector<int>{-1, e::STATE_INTRO_RUN, e::STATE_RUN, e::STATE_MAKE_MONSTER, e::STATE_MONSTER_APPEAR_MOVE,
                              e::STATE_BATTLE, e::STATE_BRIDGE, e::STATE_MAKE_MONSTER, e::STATE_MONSTER_APPEAR_MOVE,
                              e::STATE_BATTLE, e::STATE_BRIDGE, e::STATE_STAGE_CLEAR_MOVE, e::STATE_INTRO_RUN,
                              e::STATE_RUN, e::STATE_MAKE_MONSTER, e::STATE_MONSTER_APPEAR_MOVE, e::STATE_BATTLE}));
  EXPECT_EQ(enemies_alive(), 10u);
  // Stage 5 was cleared at the front of the account: the ranking hears of stage 6.
  EXPECT_EQ(ranking_->stages, (std::vector<int>{6}));
}

TEST_F(infinity_run, a_boss_stage_resets_its_formation_and_gets_ready_before_the_boss_act) {
  vesk::tutorial::tutorial_data_manager::getInstance().push_data(1000, true);  // the review prompt was asked before
  records().set_current_stage(INFINITY_ID, 100, false);
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE));
  ASSERT_TRUE(stage()->game_data()->is_boss_stage());
  visited_.clear();
  win_act();
  ASSERT_TRUE(until_state(e::STATE_BATTLE));
  EXPECT_EQ(visited_, (std::vector<int>{e::STATE_BATTLE, e::STATE_BRIDGE, e::STATE_RESET_FORMATION, e::STATE_RUN,
                                        e::STATE_MAKE_MONSTER, e::STATE_MONSTER_APPEAR_MOVE, e::STATE_BOSS_READY,
                                        e::STATE_BATTLE}));
  const auto& wave = stage()->character_scene()->enemy_team()->unit_items_alive();
  ASSERT_EQ(wave.size(), 10u);
  EXPECT_TRUE(wave.front()->is_boss());
  // The bottom HUD names the mode and the stage, the level in yellow.
  auto* hud = stage()->hud_btm();
  ASSERT_NE(hud, nullptr);
  auto& lang = vesk::logic::lang::lang_manager::getInstance();
  EXPECT_EQ(hud->profile()->txt_top()->text(), lang.get_text(vesk::logic::lang::lang_enum::INFINITY_MODE_ING));
  EXPECT_NE(hud->profile()->txt_btm()->text().find("100"), std::string::npos);
  EXPECT_NE(hud->profile()->txt_btm()->text().find("FFFF00"), std::string::npos);
  frames_until([] { return false; }, 500);
  std::filesystem::create_directories(std::string(VESK_BINARY_DIR "/screens"));
  EXPECT_TRUE(vp::render_stage_to_png(*display_, std::string(VESK_BINARY_DIR "/screens/infinity_boss_battle.png")));
}

TEST_F(infinity_run, a_fail_goes_one_stage_back_saved_at_once_and_stage_one_stays) {
  records().set_current_stage(INFINITY_ID, 37, false);
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE));
  auto* c = dynamic_cast<vesk::stages::dungeon_infinity::controller*>(stage()->controller());
  ASSERT_NE(c, nullptr);
  struct row {
    int stage, back;
  };
  for (const row r : {row{37, 36}, row{1, 1}}) {
    SCOPED_TRACE(r.stage);
    records().set_current_stage(INFINITY_ID, r.stage, true);
    ASSERT_TRUE(until_state(e::STATE_BATTLE));
    ASSERT_TRUE(c->set_fail());
    ASSERT_TRUE(until_state(e::STATE_STAGE_FAIL_MOVE, 5000));
    EXPECT_EQ(record_stage(), r.back);
    // Saved: a fresh load of the saved groups reads the stage one back.
    records().set_current_stage(INFINITY_ID, 999, false);
    ASSERT_TRUE(vesk::contents::dungeon::logic::data::save_data::getInstance().load());
    EXPECT_EQ(record_stage(), r.back);
    EXPECT_EQ(records().get_play_count(INFINITY_ID), 0);
    // The fail walk ends in the next start, at the stage one back.
    ASSERT_TRUE(until_state(e::STATE_BATTLE));
    EXPECT_EQ(stage()->game_data()->stage_level(), r.back);
  }
}

TEST_F(infinity_run, during_a_game_the_hud_switches_at_once_without_a_fade) {
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE));
  auto* c = dynamic_cast<vesk::stages::dungeon_infinity::controller*>(stage()->controller());
  ASSERT_NE(c, nullptr);
  const auto& hud = stage()->ui_scene_abstract();
  ASSERT_TRUE(hud && hud->visible());
  c->set_visible_ui(false, true);
  EXPECT_FALSE(hud->visible());
  c->set_visible_ui(true, true);
  EXPECT_TRUE(hud->visible());
  EXPECT_EQ(hud->alpha(), 1);
  // A fade left running by an earlier switch does not undo the switch later.
  hud->hide(0, 0.3);
  c->set_visible_ui(true, true);
  frames_until([] { return false; }, 500);
  EXPECT_TRUE(hud->visible());
  EXPECT_EQ(hud->alpha(), 1);
}

TEST_F(infinity_run, the_clear_at_the_front_reports_and_grants_the_animal_of_its_stage) {
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE));
  auto* b = stage()->brain();
  // The build's board id (the desktop build has none of its own).
  vesk::logic::leaderboard::leaderboard_enum::ID_DUNGEON_INFINITY_ANDROID = "board_infinity";
  std::vector<vesk::logic::leaderboard::submit_data> boards;
  auto board = vp::listen(vesk::logic::leaderboard::leaderboard_manager::getInstance(),
                          vesk::logic::leaderboard::leaderboard_manager::EVENT_SUBMIT, [&](const auto& in_event) {
                            if (const auto* d = in_event.template get<vesk::logic::leaderboard::submit_data>())
                              boards.push_back(*d);
                          });
  auto& animals = vesk::obj::animal::logic::info::animal_info_manager::getInstance();
  struct row {
    int stage, best;
    bool reported;
    bool animal;
  };
  // Stage 1 never reports; a stage below the best ever neither; 2000 at the front
  // grants animal 1; 2001 at the front reports but grants nothing new.
  for (const row r : {row{1, 1, false, false}, row{1500, 1800, false, false}, row{2000, 2000, true, true},
                      row{2001, 2001, true, false}}) {
    SCOPED_TRACE(r.stage);
    records().set_current_stage(INFINITY_ID, r.best, false);
    records().set_current_stage(INFINITY_ID, r.stage, false);
    const int plays = records().get_play_count(INFINITY_ID);
    ranking_->stages.clear();
    boards.clear();
    ASSERT_TRUE(b->change_state(e::STATE_RESULT));
    ASSERT_TRUE(until_state(e::STATE_INTRO_RUN, 2000));
    EXPECT_EQ(record_stage(), r.stage + 1);
    EXPECT_EQ(records().get_play_count(INFINITY_ID), plays + 1);
    EXPECT_EQ(ranking_->stages, r.reported ? std::vector<int>{r.stage + 1} : std::vector<int>{});
    ASSERT_EQ(boards.size(), r.reported ? 1u : 0u);
    if (r.reported) {
      EXPECT_EQ(boards[0].id, "board_infinity");
      EXPECT_EQ(boards[0].value, r.stage);
    }
    EXPECT_EQ(vesk::ui::popup::gpu::popup_manager::getInstance().is_show(popup_enums::POPUP_NOTICE), r.animal);
    if (r.animal) {
      EXPECT_NE(animals.get_item(1), nullptr);
    }
    vesk::ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_NOTICE);
  }
  vesk::logic::leaderboard::leaderboard_enum::ID_DUNGEON_INFINITY_ANDROID.clear();
}

TEST_F(infinity_run, the_thirty_first_start_syncs_and_the_review_prompt_comes_once_at_the_first_start) {
  // This player has not been asked yet.
  auto& done = vesk::tutorial::tutorial_data_manager::getInstance();
  done.clear();
  for (int id : dungeon_battle_test::BATTLE_TUTORIALS_DONE)
    if (id != dungeon_battle_test::REVIEW_ASKED) done.push_data(id, false);
  enter();
  ASSERT_TRUE(until_state(e::STATE_INTRO_RUN));
  frames_until([] { return false; }, 200);
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  EXPECT_TRUE(popups.is_show(popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_TRUE(vesk::tutorial::tutorial_data_manager::getInstance().is_exist(1000));
  popups.hide(popup_enums::POPUP_COMMON_CONFIRM);
  frames_until([] { return false; }, 200);

  auto* c = dynamic_cast<vesk::stages::dungeon_infinity::controller*>(stage()->controller());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->play_count(), 0);
  auto& hub = vesk::logic::game::game_manager::getInstance();
  for (int i = 0; i < 30; ++i) hub.dispatch_event(vesk::logic::game::game_enum::EVENT_START);
  EXPECT_EQ(c->play_count(), 30);
  hub.dispatch_event(vesk::logic::game::game_enum::EVENT_START);
  EXPECT_EQ(c->play_count(), 0);
  frames_until([] { return false; }, 200);
  EXPECT_FALSE(popups.is_show(popup_enums::POPUP_COMMON_CONFIRM));
}

TEST_F(infinity_run, a_wave_that_cannot_be_built_stays_in_the_wave_state_until_the_rebuild) {
  expect_unbuildable_wave_waits_for_the_rebuild(e::STATE_RUN, e::STATE_MAKE_MONSTER, e::STATE_BATTLE);
}

}  // namespace
