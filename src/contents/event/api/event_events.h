#pragma once
// The typed events of the events feature, sent on offers().events() (the event manager).
#include <cstdint>

#include "common_lib/event/hub_event.h"

namespace vesk::contents::event::api {

template <class T = void>
using event = ::vesk::common_lib::event::hub_event<T>;

// The flag id of the community event whose reward was just taken.
inline constexpr event<int32_t> REFRESH{"refresh"};

}  // namespace vesk::contents::event::api
