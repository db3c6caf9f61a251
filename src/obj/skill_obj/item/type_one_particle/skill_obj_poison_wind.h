#pragma once
// Poison wind: a particle cloud over the upper field; the effect lands on the whole
// list 2 s (game time) after the cloud appears and the object completes 1000 ms later.
#include "obj/skill_obj/item/type_one_particle/skill_obj_one_particle.h"

namespace vesk::obj::skill_obj::item::type_one_particle {

class skill_obj_poison_wind : public skill_obj_one_particle {
 public:
  static constexpr double EFFECT_MS = 2000;
  using skill_obj_one_particle::skill_obj_one_particle;

 protected:
  bool set_pos() override;
  bool do_process() override;
};

}  // namespace vesk::obj::skill_obj::item::type_one_particle
