/*
 * Answers where a touch is and whether it belongs to a given object. The get_touch filters take
 * the touch out of an event and test it with is_touching, walking up the parents of its target.
 */
#include "platform/display/touch.h"

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {

point touch::get_location(const display_object* in_space) const {
  // Logical 100 at a layer scale of 2 gives stage 200, the space global_to_local starts from.
  point stage_point{global_x * layer_scale, global_y * layer_scale};
  return in_space ? in_space->global_to_local(stage_point) : stage_point;
}

point touch::get_previous_location(const display_object* in_space) const {
  point stage_point{previous_global_x * layer_scale, previous_global_y * layer_scale};
  return in_space ? in_space->global_to_local(stage_point) : stage_point;
}

bool touch::is_touching(const display_object* in_object) const {
  // The lock keeps the target alive during the walk; an expired target gives null and so false.
  auto t = target.lock();
  for (const display_object* n = t.get(); n; n = n->parent())
    if (n == in_object) return true;
  return false;
}

const touch* get_touch(const common_event& in_event, const display_object* in_object) {
  const touch* t = in_event.get<touch>();
  return t && t->is_touching(in_object) ? t : nullptr;
}

const touch* get_touch(const common_event& in_event, const display_object* in_object, touch_phase in_phase) {
  const touch* t = get_touch(in_event, in_object);
  return t && t->phase == in_phase ? t : nullptr;
}

}  // namespace vesk::platform
