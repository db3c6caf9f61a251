#pragma once
// The level-up flash over a unit's card (the heroine's and a pet's): hidden until shown,
// each show restarts the animation, and it hides itself when the animation ends. Owned
// by the card that shows it.
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::ui::gpu {
class decoration;
}

namespace vesk::ui::common {

class level_up_effect : public platform::display_object_container {
 public:
  static std::shared_ptr<level_up_effect> create();
  void show();
  void hide();
  void dispose() override;

 protected:
  level_up_effect() = default;

 private:
  void build();
  std::shared_ptr<::vesk::ui::gpu::decoration> deco_;
  platform::listener_handle complete_;
};

}  // namespace vesk::ui::common
