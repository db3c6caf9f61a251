#include "tutorial/logic/util/util_timer.h"

#include "tutorial/tutorial_manager.h"

namespace vesk::tutorial::logic::util {

void util_timer::start() {
  // The timer lives inside the manager, a process-wide object: a raw call is safe, and
  // the timeout holder cancels it when the timer goes.
  timeout_.set_timeout([] { vesk::tutorial::tutorial_manager::getInstance().skip(); }, DURATION);
}

}  // namespace vesk::tutorial::logic::util
