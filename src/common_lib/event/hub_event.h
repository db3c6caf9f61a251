#pragma once
// A typed event: the name sent and the type of the payload its listeners receive (void:
// an event without payload). Sending and listening through the same descriptor makes a
// changed payload type a compile error instead of a value that arrives as null. The
// names stay plain strings for the listeners that still go by name.
//
// Two kinds of sender carry these events. The game hub (game_manager::dispatch and
// listen) wraps the payload in an event_record. A feature's own sender (a manager that
// derives from event_dispatcher, published through its feature's api/ folder) carries
// the payload as itself: send_to and listen_to below are its typed forms.
#include <any>
#include <type_traits>
#include <utility>

#include "platform/core/event_dispatcher.h"

namespace vesk::common_lib::event {

template <class T = void>
struct hub_event {
  const char* name;
};

// Sends the typed event on a feature's sender; true when a listener heard it.
template <class T>
bool send_to(platform::event_dispatcher& in_sender, const hub_event<T>& in_event, std::type_identity_t<T> in_data) {
  return in_sender.dispatch_event_with(in_event.name, std::any(std::move(in_data)));
}
inline bool send_to(platform::event_dispatcher& in_sender, const hub_event<void>& in_event) {
  return in_sender.dispatch_event_with(in_event.name);
}

// in_fn(const T&) for each event of that name whose payload is a T (another payload is
// not passed on), in_fn() for an event without payload. Keep the handle as long as the
// listener's captures live.
template <class T, class F>
[[nodiscard]] platform::listener_handle listen_to(platform::event_dispatcher& in_sender, const hub_event<T>& in_event,
                                                  F in_fn) {
  return platform::listen(in_sender, in_event.name, [fn = std::move(in_fn)](const platform::common_event& in_e) {
    if constexpr (std::is_void_v<T>) {
      fn();
    } else if (const T* data = in_e.get<T>()) {
      fn(*data);
    }
  });
}

}  // namespace vesk::common_lib::event
