#pragma once
// The event record of the game-wide hub and of the managers built on the runtime's
// dispatcher: the platform's common_event (a name and one std::any payload).
//
// Payload convention of the hub (game_manager::dispatch_event): the payload is always
// an event_record whose `data` is the caller's value as a std::any (empty = null).
// JSON-shaped values travel as nlohmann::json inside `data`; other values (numbers,
// flags, object pointers) travel as themselves. "debug_text" alone carries a
// debug_record. Listeners read the value with event_data() / event_data_as<T>().
#include <any>
#include <string>

#include "platform/core/event_dispatcher.h"

namespace vesk::common_lib::event {

using common_event = platform::common_event;

// The record {data: ...} of every hub event.
struct event_record {
  std::any data;
};

// The record {msg: ...} of "debug_text".
struct debug_record {
  std::string msg;
};

// The `data` of a hub event, or null when the payload is not an event_record.
inline const std::any* event_data(const common_event& in_event) {
  const auto* r = in_event.get<event_record>();
  return r ? &r->data : nullptr;
}

// The `data` of a hub event as T, or null when it is absent or of another type.
template <class T>
const T* event_data_as(const common_event& in_event) {
  const std::any* d = event_data(in_event);
  return d ? std::any_cast<T>(d) : nullptr;
}

}  // namespace vesk::common_lib::event
