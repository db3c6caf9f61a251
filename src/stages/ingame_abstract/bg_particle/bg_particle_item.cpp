/*
 * Wraps a particle object for one weather effect. The constructor looks up the base effect and
 * starts listening for the load; on_loaded then has the kind place the emitter through set_pos and
 * starts it. show and hide work at any time, before the load as well.
 */
#include "stages/ingame_abstract/bg_particle/bg_particle_item.h"

#include "obj/effect/logic/effect_info_manager.h"
#include "obj/effect/logic/info/particle/effect_base_info_particle.h"
#include "ui/gpu/particle_obj.h"

namespace vesk::stages::ingame_abstract::bg_particle {

bg_particle_item::bg_particle_item(int in_type, int in_base_effect) : type_(in_type) {
  base_info_ = std::dynamic_pointer_cast<obj::effect::logic::info::particle::effect_base_info_particle>(
      obj::effect::logic::effect_info_manager::getInstance().get_base_item(in_base_effect));
  // Without an entry particle_obj_ stays null, which is why the other methods test it.
  if (!base_info_) return;
  particle_obj_ = ui::gpu::particle_obj::create(base_info_->path(), base_info_->filename());
  loaded_handle_ = platform::listen(*particle_obj_, ui::gpu::particle_obj::EVENT_LOADED,
                                    [this](const platform::common_event&) { on_loaded(); });
  add_child(particle_obj_);
}

bg_particle_item::~bg_particle_item() = default;

void bg_particle_item::on_loaded() {
  loaded_handle_.reset();
  // Placed before show, so no particles come out at the emitter's earlier position. Calling
  // set_pos from here also reaches the kind's override, which the constructor could not.
  set_pos();
  if (particle_obj_) particle_obj_->show();
}

bool bg_particle_item::place_emitter(double in_x, double in_y) {
  if (!base_info_ || !particle_obj_) return false;
  particle_obj_->set_emitter_x(in_x);
  particle_obj_->set_emitter_y(in_y);
  particle_obj_->set_emitter_x_variance(base_info_->emitter_x_variance());
  particle_obj_->set_emitter_y_variance(base_info_->emitter_y_variance());
  return true;
}

bool bg_particle_item::show() {
  set_visible(true);
  // Before the load only the visible flag changes; on_loaded starts the emitter later.
  if (particle_obj_ && particle_obj_->is_loaded()) particle_obj_->show();
  return true;
}

bool bg_particle_item::hide() {
  set_visible(false);
  // Invisible is not enough: the emitter itself is stopped too.
  if (particle_obj_) particle_obj_->stop(false);
  return true;
}

void bg_particle_item::dispose() {
  if (is_disposed()) return;
  loaded_handle_.reset();
  if (particle_obj_) {
    particle_obj_->remove_from_parent(true);
    particle_obj_.reset();
  }
  type_ = -1;
  platform::display_object_container::dispose();
}

}  // namespace vesk::stages::ingame_abstract::bg_particle
