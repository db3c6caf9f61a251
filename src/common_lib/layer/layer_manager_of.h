#pragma once
// The process-wide layer stack of one kind, made on first use: the one class behind both
// layer managers (the GPU stack and its display-list twin), each a kind of its own.
// Scales its content from logical to device pixels by the resolution ratio, which must
// be final before the first getInstance(). clear() takes the stack off its parent and
// drops it (tests); the next use makes a fresh one.
#include <memory>

#include "common_lib/layer/layer_stack.h"
#include "platform/core/never_destroyed.h"

namespace vesk::common_lib::layer {

template <class Kind>
class layer_manager_of : public layer_stack {
 public:
  static layer_manager_of& getInstance() { return *instance_ptr(); }
  static std::shared_ptr<layer_manager_of> instance_ptr() {
    if (!slot()) slot() = platform::make_node<layer_manager_of>();
    return slot();
  }
  static void clear() {
    if (slot()) slot()->remove_from_parent();
    slot().reset();
  }

 protected:
  layer_manager_of() = default;

 private:
  // Never destroyed, as a process-wide manager: the stack's tree is not torn down at exit
  // after the stores its disposal reaches.
  static std::shared_ptr<layer_manager_of>& slot() {
    static platform::never_destroyed<std::shared_ptr<layer_manager_of>> instance;
    return instance.get();
  }
};

}  // namespace vesk::common_lib::layer
