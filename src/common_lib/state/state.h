#pragma once
// One numbered state of a brain. The owner is the object the brain was made for (a
// stage, a unit); a state object keeps its own fields between visits.
namespace vesk::platform {
class event_dispatcher;
}

namespace vesk::common_lib::state {

using state_owner = platform::event_dispatcher;

class state {
 public:
  virtual ~state() = default;
  virtual void enter(state_owner* in_owner) = 0;
  virtual void execute(state_owner* in_owner, double in_elapsed) = 0;
  virtual void exit(state_owner* in_owner) = 0;
  // Releases what the state holds; called once when its state_helper is disposed.
  virtual void dispose() = 0;
};

}  // namespace vesk::common_lib::state
