#pragma once
// The Bolteron giant's strike: thirty explosions over the aimed part of the field and, beside them, fifteen black
// thunderbolts over the ground band; the hit lands after one second of real time.
#include "obj/skill_obj/item/type_etc/skill_obj_etc.h"

namespace vesk::obj::skill_obj::item::type_etc {

class skill_obj_bolteron_giant : public skill_obj_etc {
 public:
  static constexpr double HIT_MS = 1000;
  using skill_obj_etc::skill_obj_etc;

 protected:
  bool do_process() override;
};

}  // namespace vesk::obj::skill_obj::item::type_etc
