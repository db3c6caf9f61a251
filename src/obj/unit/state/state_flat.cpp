/*
 * Stops and squashes the unit on entry, and on exit restores its height before the shared step
 * that follows a buff state.
 */
#include "obj/unit/state/state_flat.h"

#include "obj/unit/unit.h"
#include "obj/unit/util/util_unit.h"

namespace vesk::obj::unit::state {

void state_flat::on_enter(unit& in_unit) {
  in_unit.stop();
  in_unit.remove_cooltime(0);
  in_unit.model_scale_y_ani(0.1, 0.05);
}

void state_flat::on_execute(unit& in_unit, double in_elapsed) { in_unit.update_cooltime_buff(in_elapsed); }

void state_flat::on_exit(unit& in_unit) {
  // Returns to the unit's own model scale, which need not be 1.
  in_unit.model_scale_y_ani(in_unit.model_scale(), 0.15);
  ::vesk::obj::unit::util::util_unit::getInstance().do_after_buff_state_end(&in_unit);
}

}  // namespace vesk::obj::unit::state
