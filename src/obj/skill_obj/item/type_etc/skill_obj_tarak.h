#pragma once
// The relay of the big bosses: after 500 ms (game time) it casts the fireball on its own targets with its own values,
// and completes; it never hits itself.
#include "obj/skill_obj/item/type_etc/skill_obj_etc.h"

namespace vesk::obj::skill_obj::item::type_etc {

class skill_obj_tarak : public skill_obj_etc {
 public:
  static constexpr double RELAY_MS = 500;
  using skill_obj_etc::skill_obj_etc;

 protected:
  bool do_process() override;
};

}  // namespace vesk::obj::skill_obj::item::type_etc
