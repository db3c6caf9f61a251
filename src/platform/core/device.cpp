/*
 * Keeps the window's state flags and passes its reports on as events.
 */
#include "platform/core/device.h"

#include "platform/core/reset_registry.h"

namespace vesk::platform {

device_services& device_services::getInstance() {
  static device_services instance;
  // Runs once, on the first call, so the singleton joins the reset registry a single time.
  static const bool joined = reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void device_services::notify_activate() {
  // Set before the dispatch, so listeners that ask active() see the new state.
  active_ = true;
  dispatch_event_with(EVENT_ACTIVATE);
}

void device_services::notify_deactivate() {
  active_ = false;
  dispatch_event_with(EVENT_DEACTIVATE);
}

void device_services::notify_back_key() { dispatch_event_with(EVENT_BACK_KEY); }

void device_services::clear() {
  remove_event_listeners();
  active_ = true;
  keep_awake_ = false;
  quit_requested_ = false;
}

}  // namespace vesk::platform
