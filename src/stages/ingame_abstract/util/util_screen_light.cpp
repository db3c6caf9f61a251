/*
 * Keeps at most one light: make() drops the old one, creates a particle from the base effect's
 * path and file name and adds it to the parent. The emitter area is set and the light shown only
 * when the particle reports that it has loaded.
 */
#include "stages/ingame_abstract/util/util_screen_light.h"

#include "logic/enums.h"
#include "obj/effect/logic/effect_info_manager.h"
#include "obj/effect/logic/info/particle/effect_base_info_particle.h"
#include "ui/gpu/particle_obj.h"

namespace vesk::stages::ingame_abstract::util {

util_screen_light::util_screen_light() = default;

util_screen_light::~util_screen_light() { clear(); }

bool util_screen_light::make(int32_t in_base_type, double in_height, platform::display_object_container& in_parent) {
  // Runs before the lookup, so a failed make() also leaves no light behind.
  clear();
  auto base = std::dynamic_pointer_cast<obj::effect::logic::info::particle::effect_base_info_particle>(
      obj::effect::logic::effect_info_manager::getInstance().get_base_item(in_base_type));
  if (!base) return false;
  light_ = ui::gpu::particle_obj::create(base->path(), base->filename());
  light_->set_touchable(false);
  loaded_ =
      platform::listen(*light_, ui::gpu::particle_obj::EVENT_LOADED, [this, in_height](const platform::common_event&) {
        loaded_.reset();
        if (!light_) return;
        light_->set_emitter_x(0);
        light_->set_emitter_x_variance(logic::enums::WIDTH);
        light_->set_emitter_y(0);
        light_->set_emitter_y_variance(in_height);
        light_->show();
      });
  in_parent.add_child(light_);
  return true;
}

void util_screen_light::clear() {
  // The callback uses this object, so the listener must go before the light and before the object
  // itself.
  loaded_.reset();
  light_ = platform::dispose(light_);
}

}  // namespace vesk::stages::ingame_abstract::util
