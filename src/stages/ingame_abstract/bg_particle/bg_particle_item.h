#pragma once
// One weather emitter in one weather container: a particle object for the base effect
// of its weather type, placed by the kind's set_pos once its particles have loaded and
// then emitting without a time limit. A base effect missing from the effect registry
// leaves the item empty.
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::ui::gpu {
class particle_obj;
}
namespace vesk::obj::effect::logic::info::particle {
class effect_base_info_particle;
}

namespace vesk::stages::ingame_abstract::bg_particle {

class bg_particle_item : public platform::display_object_container {
 public:
  ~bg_particle_item() override;

  // Places the emitter once the particles are loaded; false in the base.
  virtual bool set_pos() { return false; }
  bool show();
  bool hide();
  void dispose() override;

  int type() const { return type_; }
  const std::shared_ptr<ui::gpu::particle_obj>& particle_obj() const { return particle_obj_; }
  const std::shared_ptr<obj::effect::logic::info::particle::effect_base_info_particle>& base_info() const {
    return base_info_;
  }

 protected:
  bg_particle_item(int in_type, int in_base_effect);
  // Emitter at (x, y) with the base effect's variances; false without emitter or entry.
  bool place_emitter(double in_x, double in_y);

 private:
  void on_loaded();

  int type_ = -1;
  std::shared_ptr<ui::gpu::particle_obj> particle_obj_;
  std::shared_ptr<obj::effect::logic::info::particle::effect_base_info_particle> base_info_;
  platform::listener_handle loaded_handle_;
};

}  // namespace vesk::stages::ingame_abstract::bg_particle
