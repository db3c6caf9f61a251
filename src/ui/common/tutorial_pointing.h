#pragma once
// How a screen answers the running tutorial's requests ("event_change_tuto_state"): it
// reads the request's state code and hands the asked control's rectangle back, or ends
// the tutorial when the control is not there.
#include "platform/display/display_object.h"

namespace vesk::platform {
struct common_event;
}

namespace vesk::ui::common {

class tutorial_pointing {
 public:
  static constexpr const char* EVENT_CHANGE_TUTO_STATE = "event_change_tuto_state";

  // The state code of a tutorial request, -1 when the event carries none.
  static int tuto_state(const platform::common_event& in_event);
  // Hands the control's rectangle to the running tutorial, or ends it without a control.
  static void point_or_end(const platform::display_object* in_obj, double in_x = 0, double in_y = 0, double in_w = 0,
                           double in_h = 0);
};

}  // namespace vesk::ui::common
