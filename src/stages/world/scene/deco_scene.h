#pragma once
// The lobby's front decoration layer, above the characters and below the UI: the crystal
// that leads on to the next lobby kind, its arrow, and a front layer for weather
// particles. Made with the lobby, reset on every show, disposed with it.
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::ui::gpu {
class decoration;
}

namespace vesk::stages::world::scene {

class deco_scene : public platform::display_object_container {
 public:
  static std::shared_ptr<deco_scene> create();
  ~deco_scene() override;

  // Fills the front particle layer, then shows the crystal and arrow when enabled.
  bool reset();
  // Shows the crystal and arrow whatever is_crystal_enable says; false without a crystal.
  bool show_crystal();
  bool is_crystal_enable() const;
  // The end of a touch on the crystal: the kind's confirmation popup.
  void on_crystal_touch();
  void dispose() override;

  const std::shared_ptr<ui::gpu::decoration>& crystal() const { return crystal_; }
  const std::shared_ptr<ui::gpu::decoration>& arrow() const { return arrow_; }

 protected:
  deco_scene();

 private:
  void build();
  bool set_crystal_visible(bool in_visible);

  std::shared_ptr<ui::gpu::decoration> crystal_;
  std::shared_ptr<ui::gpu::decoration> arrow_;
  std::shared_ptr<platform::display_object_container> particle_scene_;
  platform::listener_handle touch_handle_;
};

}  // namespace vesk::stages::world::scene
