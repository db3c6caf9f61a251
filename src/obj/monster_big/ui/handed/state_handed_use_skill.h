#pragma once
// A two-handed boss's skill (slot 6): the skill animation with the hands hidden; after
// 4 s of the unit's elapsed time "appear" brings the hands back. A refused animation
// sends the boss to move at once. On leaving, the full skill cooldown (replacing any
// retry) and the attack cooldown are set. No cooldown advances here.
#include "obj/unit/state/unit_state_abstract.h"

namespace vesk::obj::monster_big::ui::handed {

class state_handed_use_skill : public ::vesk::obj::unit::state::unit_state_abstract {
 public:
  double total_time() const { return total_time_; }

 protected:
  void on_enter(::vesk::obj::unit::unit& in_unit) override;
  void on_execute(::vesk::obj::unit::unit& in_unit, double in_elapsed) override;
  void on_exit(::vesk::obj::unit::unit& in_unit) override;

 private:
  double total_time_ = 0;
};

}  // namespace vesk::obj::monster_big::ui::handed
