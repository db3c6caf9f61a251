#pragma once
// Casting the skill (slot 6): ends at the skill animation's end or after 2 s of real time, then starts the skill timer
// and the attack timer.
#include "obj/unit/state/unit_state_abstract.h"

namespace vesk::obj::unit::state {

class state_use_skill : public unit_state_abstract {
 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, double in_elapsed) override;
  void on_exit(unit& in_unit) override;

 public:
  static constexpr double DURATION = 2;
  static constexpr double SKILL_WAITING_COOLTIME = 2;

 private:
  double total_time_ = 0;
  double duration_ = 0;
};

}  // namespace vesk::obj::unit::state
