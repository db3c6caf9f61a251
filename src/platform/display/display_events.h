#pragma once
// Names of the events the display tree sends. Payloads: "touch" carries a touch,
// "enter_frame" the passed time in seconds (double); the others carry nothing.
namespace vesk::platform::display_events {

inline constexpr const char* TOUCH = "touch";
inline constexpr const char* ADDED_TO_STAGE = "added_to_stage";
inline constexpr const char* REMOVED_FROM_STAGE = "removed_from_stage";
inline constexpr const char* ENTER_FRAME = "enter_frame";
inline constexpr const char* TRIGGERED = "triggered";
inline constexpr const char* COMPLETE = "complete";

}  // namespace vesk::platform::display_events
