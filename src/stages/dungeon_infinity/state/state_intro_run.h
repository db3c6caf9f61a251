#pragma once
// Intro run: the party runs in from the left while the land scrolls, the bottom HUD
// names the mode and the stage, the start word comes after half a battle second
// divided by the game speed, then the run state.
#include "common_lib/state/state.h"

namespace vesk::stages::dungeon_infinity::state {

class state_intro_run : public common_lib::state::state {
 public:
  static constexpr double SHOW_GAME_START_UI_TIME = 0.5;
  static constexpr double MAX_STEP = 100;
  static constexpr double GAME_START_FADE_S = 1;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  void dispose() override {}

 private:
  double time_ = 0;
  double speed_ = 0;
  double show_game_start_ui_time_ = 0;
  bool did_show_game_start_ui_ = false;
  double hero_goal_x_ = 0;
};

}  // namespace vesk::stages::dungeon_infinity::state
