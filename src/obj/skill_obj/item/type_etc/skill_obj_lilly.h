#pragma once
// Lilly's skill: red particle bursts and black thunderbolts over the low field whatever the target type; after one
// second of real time the hit lands and the object completes, whatever the hit answered.
#include "obj/skill_obj/item/type_etc/skill_obj_etc.h"

namespace vesk::obj::skill_obj::item::type_etc {

class skill_obj_lilly : public skill_obj_etc {
 public:
  static constexpr double HIT_MS = 1000;
  using skill_obj_etc::skill_obj_etc;

 protected:
  bool do_process() override;

 public:
  bool do_effect() override;
};

}  // namespace vesk::obj::skill_obj::item::type_etc
