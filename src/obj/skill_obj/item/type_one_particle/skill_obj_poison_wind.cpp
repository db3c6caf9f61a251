/*
 * Spreads one emitter over a wide area and times the effect; the base calls set_pos first, then
 * do_process.
 */
#include "obj/skill_obj/item/type_one_particle/skill_obj_poison_wind.h"

#include "logic/enums.h"
#include "ui/gpu/particle_obj.h"

namespace vesk::obj::skill_obj::item::type_one_particle {

bool skill_obj_poison_wind::set_pos() {
  if (!particle_obj_) return false;
  particle_obj_->set_emitter_x(200);
  particle_obj_->set_emitter_y(200);
  particle_obj_->set_emitter_x_variance(::vesk::logic::enums::WIDTH - 400);
  particle_obj_->set_emitter_y_variance(300);
  return true;
}

bool skill_obj_poison_wind::do_process() {
  if (!particle_obj_) return do_effect();
  // The result is ignored on purpose of timing: with game effects off nothing is shown, yet the
  // effect still lands after the same wait.
  show_effect();
  effect_after(EFFECT_MS);
  return true;
}

}  // namespace vesk::obj::skill_obj::item::type_one_particle
