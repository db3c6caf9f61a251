#pragma once
// The event record sent by objects of the GPU display tree on themselves (buttons,
// list rows, units, popups). The display tree and the hub share one event mechanism,
// so the twin is the same record; see common_lib/event/common_event.h for payloads.
#include "common_lib/event/common_event.h"

namespace vesk::common_lib::event::gpu {

using common_event = platform::common_event;

}  // namespace vesk::common_lib::event::gpu
