#pragma once
// Carries completed achievements and the request to show the achievements to the
// game-services handler as events. Process-wide, no state.
#include <string>

#include "platform/core/event_dispatcher.h"

namespace vesk::logic::achievement {

class achievement_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_COMPLETE = "event_complete";
  static constexpr const char* EVENT_SHOW = "event_show";

  static achievement_manager& getInstance();

  // False for an empty id; the payload is the id text itself.
  bool dispatch_complete(const std::string& in_id);
  bool dispatch_show();

  void clear() { remove_event_listeners(); }

 private:
  achievement_manager() = default;
};

}  // namespace vesk::logic::achievement
