#pragma once
// The display-list layer stack: the twin of the GPU stack for the few native objects
// that cannot live on the GPU tree (the coupon text input). Scales its content from
// logical to device pixels by the resolution ratio, final before the first getInstance().
#include <memory>

#include "common_lib/layer/layer_stack.h"

namespace vesk::common_lib::layer {

class layer_manager : public layer_stack {
 public:
  static layer_manager& getInstance();
  static std::shared_ptr<layer_manager> instance_ptr();

  // A fresh stack (tests); the old one is taken off its parent.
  static void clear();

 protected:
  layer_manager();
};

}  // namespace vesk::common_lib::layer
