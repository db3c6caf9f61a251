#pragma once
// The GPU layer stack: twenty layer containers in fixed drawing order, the only child
// of the display root. Scales its whole content from logical to device pixels by the
// resolution ratio, which must be final before the first getInstance().
#include <memory>

#include "common_lib/layer/layer_stack.h"

namespace vesk::common_lib::layer::gpu {

class layer_manager : public layer_stack {
 public:
  static layer_manager& getInstance();
  static std::shared_ptr<layer_manager> instance_ptr();

  // A fresh stack (tests); the old one is taken off its parent.
  static void clear();

 protected:
  layer_manager();
};

}  // namespace vesk::common_lib::layer::gpu
