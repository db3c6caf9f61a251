#pragma once
// The watched fight: the battle frame on game time, the game-end test every 5 s of game
// time (2.5 s once the end has begun), and every 600 s of real time the boss's hp saved
// with an upload asked for. The stage never fails; the boss's death clears it.
#include "common_lib/state/state.h"
#include "stages/ingame_abstract/util/util_check_game_end.h"

namespace vesk::stages::ingame_abstract {
class stage_ingame_abstract;
}

namespace vesk::stages::dungeon_expedition::state {

class state_battle : public common_lib::state::state {
 public:
  static constexpr double CHECK_SAVE_TIME = 600;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  void dispose() override {}
  // The clear: the party walks, the bullets go, "CLEAR" fades in and the clear state
  // follows 0.5 s later.
  bool set_clear(ingame_abstract::stage_ingame_abstract* in_stage);

 private:
  double save_time_ = 0;
  ingame_abstract::util::util_check_game_end check_game_end_;
};

}  // namespace vesk::stages::dungeon_expedition::state
