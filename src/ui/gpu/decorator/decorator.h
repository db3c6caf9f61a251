#pragma once
// Base of the wrappers that add behaviour to one visual component (a recycling list)
// without drawing anything of their own. The owner of the list (its list_obj) owns the
// decorator too; the decorator keeps the component until clear().
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/gpu/visual_component.h"

namespace vesk::ui::gpu::decorator {

class decorator : public platform::event_dispatcher, public visual_component {
 public:
  // Throws std::invalid_argument "[decorator] in_component is null" without a component.
  explicit decorator(std::shared_ptr<visual_component> in_component);
  ~decorator() override;

  unsigned move(int32_t, int32_t) override { return 0; }
  platform::display_object_container* sprite() const override { return nullptr; }
  platform::display_object_container* mask() const override { return nullptr; }

  const std::shared_ptr<visual_component>& component() const { return component_; }

 protected:
  std::shared_ptr<visual_component> component_;
};

}  // namespace vesk::ui::gpu::decorator
