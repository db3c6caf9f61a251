#pragma once
// Dragon's claw: three claw strikes on every target, each landing the skill on that
// target (the third with reflection allowed); when every target's animation has ended
// the whole list takes a fourth hit and the object completes.
#include "obj/skill_obj/item/type_each/skill_obj_each.h"

namespace vesk::obj::skill_obj::item::type_each {

class skill_obj_dragons_claw : public skill_obj_each {
 public:
  static constexpr const char* ANI_HIT1 = "hit1";
  static constexpr const char* ANI_HIT2 = "hit2";
  static constexpr const char* ANI_HIT3 = "hit3";

  using skill_obj_each::skill_obj_each;

 protected:
  void onCompleteAni(const std::string& in_name, ui::gpu::decoration* in_deco) override;
};

}  // namespace vesk::obj::skill_obj::item::type_each
