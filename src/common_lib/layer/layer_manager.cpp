/*
 * Holds one shared layer stack in a function-local slot: the first request makes it, clear()
 * detaches it from its parent and empties the slot, and a later request makes another.
 */
#include "common_lib/layer/layer_manager.h"

namespace vesk::common_lib::layer {

namespace {
std::shared_ptr<layer_manager>& slot() {
  static std::shared_ptr<layer_manager> instance;
  return instance;
}
}  // namespace

layer_manager::layer_manager() = default;

std::shared_ptr<layer_manager> layer_manager::instance_ptr() {
  if (!slot()) slot() = platform::make_node<layer_manager>();
  return slot();
}

layer_manager& layer_manager::getInstance() { return *instance_ptr(); }

void layer_manager::clear() {
  if (slot()) slot()->remove_from_parent();
  slot().reset();
}

}  // namespace vesk::common_lib::layer
