/*
 * Answers an effect request with a pooled particle effect of the same base type, or a new one when
 * pop() has none. Either way the effect then gets its type, place, size and delay afresh, is put
 * on its layer in the parent and is recorded as in use.
 */
#include "obj/effect/ui/particle_effect/particle_effect_group.h"

#include "logic/game/save_data.h"
#include "obj/effect/logic/info/particle/effect_base_info_particle.h"
#include "obj/effect/logic/info/particle/effect_info_particle.h"
#include "obj/effect/ui/particle_effect/particle_effect.h"
#include "platform/display/display_object_container.h"

namespace vesk::obj::effect::ui::particle_effect {

bool particle_effect_group::make(const std::shared_ptr<platform::display_object_container>& in_parent,
                                 const logic::info::particle::effect_base_info_particle* in_base_info,
                                 const logic::info::particle::effect_info_particle* in_info, double in_x, double in_y,
                                 double in_delay, double in_scale_offset) {
  if (!in_parent || !in_base_info || !in_info || !::vesk::logic::game::save_data::getInstance().use_game_effect())
    return false;
  // The cast relies on this group adopting nothing but particle_effect objects.
  auto e = std::static_pointer_cast<particle_effect>(pop(in_base_info->type()));
  if (!e) {
    e = particle_effect::create(in_info->type(), *in_base_info);
    e->hide();
    adopt(e);
  }
  // Several effect types can share a base type, so a reused effect may still carry another
  // request's type.
  e->set_type(in_info->type());
  e->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  e->set_info(in_parent.get(), in_info, in_scale_offset);
  e->show(in_delay);
  add_child(*in_parent, e, in_base_info->layer_index());
  item_push(e);
  return true;
}

}  // namespace vesk::obj::effect::ui::particle_effect
