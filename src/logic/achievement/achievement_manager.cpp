/*
 * Picks the achievement id for the running platform and passes completions and show requests on as
 * events to the registered listeners. An id that is empty stops in dispatch_complete, so an
 * achievement without an id raises no event.
 */
#include "logic/achievement/achievement_manager.h"

#include "logic/achievement/achievement_enum.h"
#include "logic/enums.h"
#include "platform/core/reset_registry.h"

namespace vesk::logic::achievement {

std::string achievement_enum::ID_PET_PICK() { return enums::is_ios() ? "" : ID_PET_PICK_ANDROID; }
std::string achievement_enum::ID_DRAGON_TOUCH() { return enums::is_ios() ? "" : ID_DRAGON_TOUCH_ANDROID; }
// The iOS value is a single space, not an empty string, so it gets past the empty check in
// dispatch_complete.
std::string achievement_enum::ID_DRAGON_HURT() { return enums::is_ios() ? " " : ID_DRAGON_HURT_ANDROID; }
std::string achievement_enum::ID_TRIAL_SUCC() { return enums::is_ios() ? "" : ID_TRIAL_SUCC_ANDROID; }

achievement_manager& achievement_manager::getInstance() {
  static achievement_manager instance;
  // The static initialiser joins the reset registry once, however often the instance is requested.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

bool achievement_manager::dispatch_complete(const std::string& in_id) {
  if (in_id.empty()) return false;
  return dispatch_event_with(EVENT_COMPLETE, in_id);
}

bool achievement_manager::dispatch_show() { return dispatch_event_with(EVENT_SHOW); }

}  // namespace vesk::logic::achievement
