#pragma once
// Hands a battle stage's deaths and revivals to its controller, which decides the
// outcome: a unit dying and dead, the heroine's and the pets' revivals, the revival
// countdown. Made by the controller when it attaches its listeners and dropped when it
// detaches them; it refers to the controller that owns it.
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::stages::ingame_abstract {
class controller_abstract;
}

namespace vesk::stages::ingame_abstract::listener {

class outcome_listener {
 public:
  explicit outcome_listener(controller_abstract& in_controller);
  outcome_listener(const outcome_listener&) = delete;
  outcome_listener& operator=(const outcome_listener&) = delete;

 private:
  std::vector<platform::listener_handle> handles_;
};

}  // namespace vesk::stages::ingame_abstract::listener
