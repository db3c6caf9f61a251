#pragma once
// Kenji's skill: a blue wash of the field, then a sword slash across the screen with a shake; the hit lands 100 ms
// (game time) after the slash.
#include "obj/skill_obj/item/type_etc/skill_obj_etc.h"

namespace vesk::obj::skill_obj::item::type_etc {

class skill_obj_kenji : public skill_obj_etc {
 public:
  static constexpr double SWORD_MS = 400;
  static constexpr double HIT_MS = 100;
  using skill_obj_etc::skill_obj_etc;

 protected:
  bool do_process() override;
};

}  // namespace vesk::obj::skill_obj::item::type_etc
