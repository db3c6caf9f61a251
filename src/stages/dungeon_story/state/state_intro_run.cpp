#include "stages/dungeon_story/state/state_intro_run.h"

#include <algorithm>

#include "logic/battle/battle_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/unit.h"
#include "stages/dungeon_story/brain.h"
#include "stages/dungeon_story/dungeon_story_enum.h"
#include "stages/dungeon_story/state/story_state_util.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::dungeon_story::state {

void state_intro_run::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  if (!stage || !stage->controller()) return;
  auto& bm = logic::battle::battle_manager::getInstance();
  auto& side = obj::team::util::util_my_team::getInstance();
  time_ = 0;
  speed_ = dungeon_story_enum::RUN_VEL;
  show_game_start_ui_time_ = bm.game_speed_divide(SHOW_GAME_START_UI_TIME);
  did_show_game_start_ui_ = false;
  hero_goal_x_ = side.home_pos_x();
  side.refresh_pos(false);
  side.refresh_start_pos(true, side.start_pos_x());
  // TODO: the bottom HUD's profile texts (STORY_MODE_ING, STAGE) come with the HUD.
  bm.set_is_battle_both_side(false);
  // TODO: the background-expedition timer restarts here once the expedition exists.
  stage->controller()->gain_all_reward();
  auto& hub = logic::game::game_manager::getInstance();
  hub.dispatch_event(logic::game::game_enum::EVENT_REFRESH_SPEED);
  hub.dispatch_event(logic::game::game_enum::EVENT_PLAY_BGM);
}

void state_intro_run::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain() : nullptr;
  if (!b || !stage->controller()) return;
  time_ += in_elapsed;
  if (!did_show_game_start_ui_ && time_ >= show_game_start_ui_time_) {
    // TODO: the UI layer's game_start word (1 s fade) comes with the dungeon words.
    did_show_game_start_ui_ = true;
  }
  stage->update_bg(in_elapsed);
  stage->update_bg_effect(in_elapsed);
  const auto hero = obj::team::util::util_my_team::getInstance().hero();
  if (!hero || hero->x() < hero_goal_x_) {
    const double step = std::min(speed_ * in_elapsed, MAX_STEP);
    if (auto cs = stage->character_scene(); cs && cs->my_team()) cs->my_team()->move(step);
    stage->controller()->move_land(-step);
    return;
  }
  if (!did_show_game_start_ui_) return;
  // TODO: the intro tutorial (state 15 first) comes with the dungeon's tutorial rules.
  b->change_state(dungeon_story_enum::STATE_RUN);
}

void state_intro_run::exit(common_lib::state::state_owner* in_owner) {
  if (auto* stage = stage_of(in_owner); stage && stage->controller()) stage->controller()->set_visible_ui(true, false);
}

}  // namespace vesk::stages::dungeon_story::state
