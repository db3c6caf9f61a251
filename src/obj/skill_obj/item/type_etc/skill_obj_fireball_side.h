#pragma once
// One large explosion at the edge of the aimed side, a short shake and the fireball sound; the hit lands 200 ms (game
// time) later.
#include "obj/skill_obj/item/type_etc/skill_obj_etc.h"

namespace vesk::obj::skill_obj::item::type_etc {

class skill_obj_fireball_side : public skill_obj_etc {
 public:
  static constexpr double HIT_MS = 200;
  static constexpr double EDGE = 300;
  using skill_obj_etc::skill_obj_etc;

 protected:
  bool do_process() override;
};

}  // namespace vesk::obj::skill_obj::item::type_etc
