#pragma once
// A hub event with its payload type: the name sent on the hub and the type of the `data`
// its listeners receive (void: an event without data). Sending and listening through the
// same descriptor (game_manager::dispatch and listen) makes a changed payload type a
// compile error instead of a value that arrives as null. The names stay plain strings
// for the listeners that still go by name.
namespace vesk::common_lib::event {

template <class T = void>
struct hub_event {
  const char* name;
};

}  // namespace vesk::common_lib::event
