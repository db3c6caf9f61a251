#pragma once
// Ten black thunderbolts over the ground band of the aimed side, 0.1 s apart, a shake,
// the thunder sound and the black-thunder bleeding; the hit lands 600 ms (game time)
// after the cast and the object completes.
#include "obj/skill_obj/item/type_etc/skill_obj_etc.h"

namespace vesk::obj::skill_obj::item::type_etc {

class skill_obj_thunder_black : public skill_obj_etc {
 public:
  static constexpr int COUNT = 10;
  static constexpr double STEP = 0.1;
  static constexpr double HIT_MS = 600;
  static constexpr int32_t ABILITY_BLEEDING = 98;

  using skill_obj_etc::skill_obj_etc;

 protected:
  bool do_process() override;
};

}  // namespace vesk::obj::skill_obj::item::type_etc
