#pragma once
// The fight: at most just over 300 game seconds. Each frame the clock and the remaining
// time move on, both sides fight, and the end check (once per 5 real seconds, 2.5 once
// the end sequence runs) decides a loss when the player's side has no unit alive, else a
// win when the opponent's has none. Past 300 s the hp left on each side decides: the
// player's total below the opponent's is a loss, anything else (a tie too) a win. Deaths
// decide through the controller. Only the first decision counts: the win or lose word
// shows and 2 game seconds later the result state (6 or 7) reports it.
#include "common_lib/state/state.h"
#include "stages/ingame_abstract/util/util_check_game_end.h"

namespace vesk::stages::ingame_abstract {
class stage_ingame_abstract;
}

namespace vesk::stages::ingame_abstract::pvp::state {

class state_battle : public common_lib::state::state {
 public:
  static constexpr double TOTAL_GAME_TIME = 300;
  static constexpr double WORD_FADE_S = 1;
  static constexpr double RESULT_BRIDGE_S = 2;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  void dispose() override {}
  // The win: the player's side walks, the opponent's side and every bullet go, the win
  // word shows, then state 6. False without the stage, its brain or the enemy side, or
  // once the fight is decided.
  bool set_clear(ingame_abstract::stage_ingame_abstract* in_stage);
  // The loss: the lose word shows, both sides stay, then state 7.
  bool set_fail(ingame_abstract::stage_ingame_abstract* in_stage);
  double current_total_time() const { return current_total_time_; }

 private:
  ingame_abstract::util::util_check_game_end util_check_game_end_;
  double current_total_time_ = 0;
};

}  // namespace vesk::stages::ingame_abstract::pvp::state
