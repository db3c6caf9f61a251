/*
 * Reads the state code out of a tutorial request and passes the screen's answer to the tutorial
 * service.
 */
#include "ui/common/tutorial_pointing.h"

#include <nlohmann/json.hpp>

#include "common_lib/event/common_event.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"

namespace vesk::ui::common {

// The data must be a JSON object with an integer "type": {"type": 3} gives 3, while "3" as a
// string or 3.0 gives -1.
int tutorial_pointing::tuto_state(const platform::common_event& in_event) {
  const auto* d = common_lib::event::event_data_as<nlohmann::json>(in_event);
  if (!d || !d->is_object() || !d->contains("type") || !(*d)["type"].is_number_integer()) return -1;
  return (*d)["type"].get<int>();
}

void tutorial_pointing::point_or_end(const platform::display_object* in_obj, double in_x, double in_y, double in_w,
                                     double in_h) {
  auto& tutorial = logic::services::tutorial();
  if (!in_obj) {
    (void)tutorial.end();
    // Leaves here so that a null control is not passed on as a step.
    return;
  }
  (void)tutorial.next_step_using_obj(in_obj, in_x, in_y, in_w, in_h);
}

}  // namespace vesk::ui::common
