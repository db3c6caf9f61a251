#pragma once
// The fight against the dragon: both sides battle at the chosen speed; every 5 s of real
// time (2.5 s once the end runs) the state tests for the end. A clear walks the party on,
// shows the clear word and hands over to the clear state 2 s of game time later; a
// failure goes to the fail state at once. Either is refused outside this state.
#include "stages/dungeon_dragon/state/dragon_state_util.h"
#include "stages/ingame_abstract/util/util_check_game_end.h"

namespace vesk::stages::ingame_abstract {
class stage_ingame_abstract;
}

namespace vesk::stages::dungeon_dragon::state {

class state_battle : public dragon_state {
 public:
  static constexpr double CLEAR_BRIDGE_S = 2;
  static constexpr double CLEAR_WORD_FADE_S = 1;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  bool set_clear(ingame_abstract::stage_ingame_abstract* in_stage);
  bool set_fail(ingame_abstract::stage_ingame_abstract* in_stage);

 private:
  ingame_abstract::util::util_check_game_end check_game_end_;
};

}  // namespace vesk::stages::dungeon_dragon::state
