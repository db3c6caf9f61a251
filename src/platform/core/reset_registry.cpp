#include "platform/core/reset_registry.h"

#include <utility>

namespace vesk::platform {

reset_registry& reset_registry::getInstance() {
  static reset_registry instance;
  return instance;
}

bool reset_registry::join(std::function<void()> in_reset) {
  getInstance().resets_.push_back(std::move(in_reset));
  return true;
}

void reset_registry::reset_all() {
  // A reset may make a manager that joins now; it is reset from the next call on.
  const auto resets = resets_;
  for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}

}  // namespace vesk::platform
