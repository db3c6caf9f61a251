/*
 * Replaces only the emitter placing of its base class, and answers false without particles or a
 * caster.
 */
#include "obj/skill_obj/item/type_one_particle/skill_obj_arrow_rain.h"

#include "logic/enums.h"
#include "obj/unit/unit.h"
#include "ui/gpu/particle_obj.h"

namespace vesk::obj::skill_obj::item::type_one_particle {

bool skill_obj_arrow_rain::set_pos() {
  auto from = obj_data_ ? obj_data_->from() : nullptr;
  if (!particle_obj_ || !from) return false;
  const double half = ::vesk::logic::enums::WIDTH / 2;
  particle_obj_->set_emitter_x(half);
  particle_obj_->set_emitter_y(-100);
  particle_obj_->set_emitter_y_variance(0);
  // The emitter stands at mid-screen and the sign of the variance picks the half: left for team 2,
  // right for the others.
  particle_obj_->set_emitter_x_variance(from->team() == 2 ? -half : half);
  return true;
}

}  // namespace vesk::obj::skill_obj::item::type_one_particle
