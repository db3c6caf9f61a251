/*
 * Takes over the component pointer and refuses a null one, so a constructed decorator begins with
 * something to wrap.
 */
#include "ui/gpu/decorator/decorator.h"

#include <stdexcept>

namespace vesk::ui::gpu::decorator {

decorator::decorator(std::shared_ptr<visual_component> in_component) : component_(std::move(in_component)) {
  if (!component_) throw std::invalid_argument("[decorator] in_component is null");
}

decorator::~decorator() = default;

}  // namespace vesk::ui::gpu::decorator
