#pragma once
// A screen's listener of the running tutorial's requests: while the screen lives, each
// request's state code (-1 when it carries none) goes to the screen's on_tutorial_state.
// The screen keeps the handle for as long as it listens.
#include <memory>

#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/event_dispatcher.h"
#include "platform/core/weak_call.h"
#include "ui/common/tutorial_pointing.h"

namespace vesk::ui::common {

template <class Screen>
platform::listener_handle listen_tutorial_requests(const std::weak_ptr<Screen>& in_screen) {
  return platform::listen(::vesk::logic::services::tutorial().events(), tutorial_pointing::EVENT_CHANGE_TUTO_STATE,
                          platform::weak_call(in_screen, [](Screen& in_self, const platform::common_event& in_e) {
                            in_self.on_tutorial_state(tutorial_pointing::tuto_state(in_e));
                          }));
}

}  // namespace vesk::ui::common
