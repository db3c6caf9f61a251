#pragma once
// Phase 2, the black thunder: the party's buffs are removed and skill 93 strikes every
// living unit of the party 50 times with the level's value; nothing of the party revives
// meanwhile. Once the thunder has ended: with nobody left standing the run fails 2 s of
// game time later; otherwise the phase's material is paid as for a last boss dying far
// beyond the right edge, the act becomes 3 and the recovery follows 2 s later. A thunder
// that cannot be cast (no skill 93 record, or nobody to strike) counts as ended at once,
// so the phase never waits for an end that will not come.
#include "platform/core/event_dispatcher.h"
#include "stages/dungeon_trial/state/trial_state_util.h"

namespace vesk::stages::dungeon_trial::state {

class state_trial_2nd : public trial_state {
 public:
  static constexpr double END_BRIDGE_S = 2;
  static constexpr double REWARD_X_SCREENS = 5;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  void dispose() override;
  bool did_skill_end() const { return did_skill_end_; }
  bool did_cast() const { return did_cast_; }

 private:
  bool cast_thunder();
  bool did_skill_end_ = false;
  bool did_add_event_ = false;
  bool did_cast_ = false;
  bool did_hand_over_ = false;
  platform::listener_handle end_listener_;
};

}  // namespace vesk::stages::dungeon_trial::state
