#pragma once
// Hands a battle stage's reward requests to its controller: kill drops, the gold and
// star-stone showers and the reward manager's coins. Made by the controller when it
// attaches its listeners and dropped when it detaches them; it refers to the controller
// that owns it.
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::stages::ingame_abstract {
class controller_abstract;
}

namespace vesk::stages::ingame_abstract::listener {

class reward_listener {
 public:
  explicit reward_listener(controller_abstract& in_controller);
  reward_listener(const reward_listener&) = delete;
  reward_listener& operator=(const reward_listener&) = delete;

 private:
  std::vector<platform::listener_handle> handles_;
};

}  // namespace vesk::stages::ingame_abstract::listener
