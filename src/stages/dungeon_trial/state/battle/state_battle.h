#pragma once
// The fight of phases 1 and 3: both sides battle at the chosen speed; every 5 s of real
// time (2.5 s once the end runs) the state tests for the end. A won fight walks the party
// on and counts the act; after phase 3 the enemies vanish and the clear word shows; 1 s of
// game time later the clear state (after phase 3) or the recovery between phases follows.
// A failure goes to the fail state at once. Either is refused outside this state.
#include "stages/dungeon_trial/state/trial_state_util.h"
#include "stages/ingame_abstract/util/util_check_game_end.h"

namespace vesk::stages::ingame_abstract {
class stage_ingame_abstract;
}

namespace vesk::stages::dungeon_trial::state {

class state_battle : public trial_state {
 public:
  static constexpr double CLEAR_BRIDGE_S = 1;
  static constexpr double CLEAR_WORD_FADE_S = 1;
  static constexpr int BATTLE_FPS = 24;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  bool set_clear(ingame_abstract::stage_ingame_abstract* in_stage);
  bool set_fail(ingame_abstract::stage_ingame_abstract* in_stage);

 private:
  ingame_abstract::util::util_check_game_end check_game_end_;
};

}  // namespace vesk::stages::dungeon_trial::state
