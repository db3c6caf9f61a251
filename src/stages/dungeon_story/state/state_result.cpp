/*
 * Books a cleared stage and decides what follows. Entering works out the next stage, reports a
 * clear at or above the best to the rankings, and saves the record before anything else may take
 * over. Then one of three ways is taken: a tutorial or story leads on, the run exits to the lobby,
 * or the start event begins the next stage. Execute only keeps the background moving meanwhile.
 */
#include "stages/dungeon_story/state/state_result.h"

#include <string>

#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/leaderboard/leaderboard_manager.h"
#include "logic/services/ranking_service.h"
#include "logic/services/registry.h"
#include "logic/services/story_service.h"
#include "obj/team/my_team.h"
#include "platform/core/trace.h"
#include "stages/dungeon_story/game_data.h"
#include "stages/dungeon_story/state/story_state_util.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_manager.h"

namespace vesk::stages::dungeon_story::state {

namespace {

constexpr int TRIAL_INTRO_TUTORIAL = 31;
constexpr int TUTORIAL_STAGE_400_END2 = 49;
constexpr int STAGE_400 = 400;
constexpr int DEVILDOM_FIRST_STAGE = 1001;
constexpr int LAST_STORY_STAGE = 2000;
constexpr double EXIT_DELAY_MS = 10;
constexpr int STORY_TEST_STEP = 100;
constexpr int STAGE_JUMP_STEP = 10;

// The stage after a clear of in_stage; the stage-jump build goes on to the next
// multiple of 10 above it.
int next_stage(int in_stage) {
  // In the stage-jump build 25 gives 35 - 5 = 30, and 30 gives 40 - 0 = 40, so the result is a
  // multiple of 10 above the cleared stage.
  if (!conf::is_stage_jump()) return in_stage + 1;
  const int up = in_stage + STAGE_JUMP_STEP;
  return up - up % STAGE_JUMP_STEP;
}

}  // namespace

void state_result::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  if (!stage) return;
  did_leave_ = false;
  const int d = static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  // Kept apart from s, which the story-test build may change below, so that the trace still names
  // the stage really cleared.
  const int cleared = game_data::stage();
  int s = cleared;
  int n = next_stage(s);
  auto& records = contents::dungeon::logic::dungeon_info_manager::getInstance();
  // Replays below the best stage report nothing, nor does stage 1. The ranking takes the next
  // stage n, the leaderboard the cleared stage s.
  if (s > 1 && s >= records.get_max_stage_all_time(d)) {
    logic::services::ranking().ranking_story_set(n);
    logic::leaderboard::leaderboard_manager::getInstance().stage_clear(s);
  }
  // The story-test build walks the story stages: 100, then every further 100th; the
  // stage so changed is also the one whose story is looked at below.
  if (conf::is_story_test()) {
    // A clear of 37 leads to 100 with s left at 37; 100 leads to 200; 250 sets s back to 100 and
    // so leads to 200.
    if (s < STORY_TEST_STEP) {
      n = STORY_TEST_STEP;
    } else {
      if (s % STORY_TEST_STEP != 0) s = STORY_TEST_STEP;
      n = s + STORY_TEST_STEP;
    }
  }
  records.set_current_stage(d, n, false);
  records.add_play_count(d, false);
  records.save();
  platform::trace("dungeon_story", "cleared stage " + std::to_string(cleared) + ": next " + std::to_string(n) +
                                       ", play count " + std::to_string(records.get_play_count(d)));
  // Either the stage-400 tutorial or the story pictures of S may lead on from here.
  auto& engine = tutorial::tutorial_manager::getInstance();
  bool led_on = false;
  if (s == STAGE_400 && !engine.is_playing(0) &&
      !tutorial::tutorial_data_manager::getInstance().is_exist(TUTORIAL_STAGE_400_END2))
    led_on = engine.start(TUTORIAL_STAGE_400_END2);
  // Asked only when the tutorial did not start, so that at most one of the two takes over.
  if (!led_on) led_on = logic::services::stories().check_start(s, true);
  const auto& dungeons = contents::dungeon::logic::dungeon_manager::getInstance();
  bool to_lobby = false;
  if (!led_on) {
    // The lobby is considered only when nothing led on. Clearing 1000 gives n = 1001, which needs
    // both the dragon cleared and the trial intro tutorial done; clearing 2000 gives 2001, which
    // goes to the lobby regardless.
    if (n >= DEVILDOM_FIRST_STAGE && !dungeons.did_clear_dragon()) to_lobby = true;
    if (n >= DEVILDOM_FIRST_STAGE && !tutorial::tutorial_data_manager::getInstance().is_exist(TRIAL_INTRO_TUTORIAL))
      to_lobby = true;
    if (n > LAST_STORY_STAGE) to_lobby = true;
  }
  auto& hub = logic::game::game_manager::getInstance();
  auto& etc = logic::game::game_etc_manager::getInstance();
  hub.dispatch_event(logic::game::game_enum::EVENT_REFRESH_SPEED);
  etc.dispatch_character_dark_layer_visible(false, true);
  // No start event here: what was just started carries the flow on, and a start now would run
  // alongside it.
  if (led_on) return;
  if (to_lobby) {
    did_leave_ = true;
    etc.exit_ingame(EXIT_DELAY_MS);
    return;
  }
  if (auto cs = stage->character_scene(); cs && cs->my_team()) cs->my_team()->reset_buff_all();
  hub.dispatch_event(logic::game::game_enum::EVENT_START);
}

void state_result::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  if (auto* stage = stage_of(in_owner)) {
    stage->update_bg(in_elapsed);
    stage->update_bg_effect(in_elapsed);
  }
}

void state_result::exit(common_lib::state::state_owner*) {}

}  // namespace vesk::stages::dungeon_story::state
