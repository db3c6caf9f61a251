#pragma once
// A rain of twenty explosions over the part of the field the skill aims at, one frame
// apart and 50 ms apart on screen, a shake, the fireball sound and the fireball
// bleeding; the hit lands 600 ms (game time) after the cast and the object completes.
#include "obj/skill_obj/item/type_etc/skill_obj_etc.h"

namespace vesk::obj::skill_obj::item::type_etc {

class skill_obj_fireball : public skill_obj_etc {
 public:
  static constexpr int COUNT = 20;
  static constexpr double STEP = 0.05;
  static constexpr double HIT_MS = 600;
  static constexpr int32_t ABILITY_BLEEDING = 295;

  using skill_obj_etc::skill_obj_etc;

 protected:
  bool do_process() override;
  virtual int32_t effect_type() const { return TYPE_BOMB; }
  // The ability whose bleeding the cast lays; -1 none.
  virtual int32_t bleeding_ability() const { return ABILITY_BLEEDING; }
};

}  // namespace vesk::obj::skill_obj::item::type_etc
