#pragma once
// Arrow rain: particles falling from above the screen over the caster's opponents'
// half; the effect lands on the whole list 2 s (game time) after they appear and the
// object completes 1000 ms later.
#include "obj/skill_obj/item/type_one_particle/skill_obj_poison_wind.h"

namespace vesk::obj::skill_obj::item::type_one_particle {

class skill_obj_arrow_rain : public skill_obj_poison_wind {
 public:
  using skill_obj_poison_wind::skill_obj_poison_wind;

 protected:
  bool set_pos() override;
};

}  // namespace vesk::obj::skill_obj::item::type_one_particle
