#pragma once
// The last boot state: a fixed list of 23 steps, one per frame that has time (version
// guards, repairs, buff refreshes, login-time requests and grants), then the hand-over
// to the first stage behind a curtain.
#include "stages/login/state/state_login_abstract.h"

namespace vesk::stages::login::state {

class state_enter_game : public state_login_abstract {
 public:
  static constexpr int LAST_STEP = 22;
  static constexpr int TUTORIAL_FIRST = 1;
  static constexpr int TUTORIAL_PROLOGUE = 51;

  state_enter_game() : state_login_abstract("state_enter_game", 14, 0) {}

  // Runs step current_step; false when a guard stopped the boot.
  bool do_process();
  int current_step() const { return current_step_; }
  bool did_do_next_stage() const { return did_do_next_stage_; }

 protected:
  void on_enter(stage_login& in_stage) override;
  void on_execute(stage_login& in_stage, double in_elapsed) override;

 private:
  void next_stage();
  static void next_stage_internal();

  int current_step_ = 0;
  bool did_do_next_stage_ = false;
};

}  // namespace vesk::stages::login::state
