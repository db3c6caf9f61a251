#pragma once
// The rule of eating one berry: the heroine takes its ratio for good, a toast says so and
// the berry leaves the inventory. Stateless singleton.
#include <cstdint>

namespace vesk::contents::berry::logic {

class berry_manager {
 public:
  static berry_manager& getInstance();
  bool use_berry(int32_t in_index);

 private:
  berry_manager() = default;
};

}  // namespace vesk::contents::berry::logic
