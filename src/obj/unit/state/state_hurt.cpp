/*
 * Plays the hurt animation while all timers run, then renews the attack timer on leaving.
 */
#include "obj/unit/state/state_hurt.h"

#include "obj/unit/unit.h"
#include "platform/core/event_loop.h"

namespace vesk::obj::unit::state {

void state_hurt::on_enter(unit& in_unit) {
  // With no hurt animation to wait for, the unit asks to walk at once.
  if (!in_unit.ani_hurt()) {
    in_unit.set_move();
    return;
  }
  in_unit.remove_cooltime(0);
}

void state_hurt::on_execute(unit& in_unit, double in_elapsed) { in_unit.update_cooltime(in_elapsed); }

void state_hurt::on_exit(unit& in_unit) {
  // The skill check runs after the state change has finished.
  std::weak_ptr<unit> weak = in_unit.weak_unit();
  platform::event_loop::getInstance().set_timeout(
      [weak] {
        // The unit may be gone by then; the check is skipped.
        if (auto u = weak.lock()) u->check_use_skill();
      },
      1);
  in_unit.add_attack_cooltime();
}

}  // namespace vesk::obj::unit::state
