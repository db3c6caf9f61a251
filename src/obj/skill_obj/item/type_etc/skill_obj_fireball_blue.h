#pragma once
// The blue fireball: the fireball's rain of blue particle bursts, without bleeding.
#include "obj/skill_obj/item/type_etc/skill_obj_fireball.h"

namespace vesk::obj::skill_obj::item::type_etc {

class skill_obj_fireball_blue : public skill_obj_fireball {
 public:
  using skill_obj_fireball::skill_obj_fireball;

 protected:
  int32_t effect_type() const override { return TYPE_PARTICLCE_BOMB_BLUE_ALL; }
  int32_t bleeding_ability() const override { return -1; }
};

}  // namespace vesk::obj::skill_obj::item::type_etc
