#pragma once
// A line of explosions walking from in front of the caster across the field, one
// column every 0.2 s (game time), 150 px apart; the hit lands 0.5 s (game time) after
// the start, or at the end of the line when that comes first; the object completes
// when the line has passed the far start line. Without a caster: hit and complete at once.
#include "obj/skill_obj/item/type_etc/skill_obj_bomb_line.h"

namespace vesk::obj::skill_obj::item::type_etc {

class skill_obj_fireball_line : public skill_obj_bomb_line {
 public:
  static constexpr double STEP_PX = 150;
  static constexpr double STEP_MS = 200;

  using skill_obj_bomb_line::skill_obj_bomb_line;

 protected:
  void plan_walk() override;
  bool ends_at(double in_prev, double in_x) const override;
};

}  // namespace vesk::obj::skill_obj::item::type_etc
