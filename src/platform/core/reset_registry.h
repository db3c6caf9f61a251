#pragma once
// The list of process-wide managers, each joined with its reset when it is first made,
// so that one call puts the whole process back to its start (tests, and the fuzz
// targets between inputs). reset_all() runs the resets in the reverse order of joining:
// a manager made later may lean on one made earlier, never the other way round.
// Process-wide; lives for the process.
#include <functional>
#include <vector>

namespace vesk::platform {

class reset_registry {
 public:
  static reset_registry& getInstance();

  // Adds a reset; answers true so that a function-local static can hold the call.
  static bool join(std::function<void()> in_reset);
  void reset_all();
  std::size_t size() const { return resets_.size(); }

 private:
  reset_registry() = default;
  std::vector<std::function<void()>> resets_;
};

}  // namespace vesk::platform
