#pragma once
// Battle of the normal dungeons: one battle frame per frame, the periodic end check and
// the 1200 s limit; the controller hands the framework's clear and fail decisions to
// it. The kind gives its reset-formation state and adds its own steps at the start of
// a battle and after each battle frame.
#include "common_lib/state/state.h"
#include "stages/ingame_abstract/state/run_steps.h"
#include "stages/ingame_abstract/util/util_check_stage_fail.h"

namespace vesk::stages::ingame_abstract::dungeon_normal {
class stage_dungeon_normal_abstract;
}

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

class state_battle_abstract : public ingame_abstract::state::battle_state {
 public:
  static constexpr double CLEAR_BRIDGE_S = 1;
  static constexpr double BOSS_ACT_BRIDGE_S = 0.5;
  static constexpr double NEXT_ACT_BRIDGE_S = 0.1;
  static constexpr double CLEAR_WORD_FADE_S = 1;
  static constexpr double NEXT_STAGE_FADE_S = 0.3;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  // The act's last enemy is down: the party moves on, the act advances, the next
  // state follows through the bridge. False without the stage or its run data.
  bool set_clear(stage_ingame_abstract* in_stage);
  bool set_fail(stage_ingame_abstract* in_stage);

 protected:
  explicit state_battle_abstract(int in_reset_formation_state);

  // At the battle's start, after the battle-clear flag is reset.
  virtual void on_battle_start(stage_dungeon_normal_abstract&) {}
  // After each battle frame, before the end check.
  virtual void after_battle_frame(stage_dungeon_normal_abstract&, double /*in_elapsed*/) {}
  // Whether a fight still undecided after 1200 s of real time is lost.
  virtual bool has_time_limit() const { return true; }
  // Whether a cleared stage announces the next one.
  virtual bool shows_next_stage() const { return true; }

 private:
  util::util_check_stage_fail check_stage_fail_;
  int reset_formation_state_;
};

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state
