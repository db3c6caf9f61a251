#pragma once
// One finger or the mouse, as carried by a "touch" event. Positions are global, in
// logical pixels (the stage's layer scale already divided out).
#include <memory>

#include "platform/display/geometry.h"

namespace vesk::platform {

class display_object;
struct common_event;

enum class touch_phase { began, moved, ended, hover };

struct touch {
  int id = 0;  // 0 for the mouse, finger ids otherwise
  touch_phase phase = touch_phase::hover;
  float global_x = 0;
  float global_y = 0;
  float previous_global_x = 0;
  float previous_global_y = 0;
  double timestamp = 0;  // seconds, process clock
  // Stage pixels per logical pixel when the touch was made (get_location multiplies it back).
  float layer_scale = 1;
  // The object the touch hit (for ended/moved: the one it began on). May be gone.
  std::weak_ptr<display_object> target;

  // The position in the coordinate space of in_space (the stage when null).
  point get_location(const display_object* in_space) const;
  point get_previous_location(const display_object* in_space) const;
  // True when the target is in_object or one of its descendants.
  bool is_touching(const display_object* in_object) const;
};

// The touch of a "touch" event if its target lies inside in_object (and, when given,
// its phase matches); null otherwise. Handlers use it like a filter.
const touch* get_touch(const common_event& in_event, const display_object* in_object);
const touch* get_touch(const common_event& in_event, const display_object* in_object, touch_phase in_phase);

}  // namespace vesk::platform
