#pragma once
// The announcement of a phase: the phase word and the onlooker fade in, and 1 s of game
// time later the phase begins: enemy making for phases 1 and 3, the thunder for phase 2.
// On the first trial the onlooker first talks before phases 2 and 3 (tutorials 25 and
// 26); the tutorial state then waits for the talk's end, or goes on at once when the
// talk has already ended (or was skipped) by the time the bridge is over.
#include "stages/dungeon_trial/state/trial_state_util.h"

namespace vesk::stages::dungeon_trial::state {

class state_ready : public trial_state {
 public:
  static constexpr double BRIDGE_S = 1;
  static constexpr double WORD_FADE_S = 1;
  void enter(common_lib::state::state_owner* in_owner) override;
};

}  // namespace vesk::stages::dungeon_trial::state
