#pragma once
// A line of explosions walking from the screen edge of the aimed side toward the
// centre, one column every 0.1 s (game time), 100 px apart; the hit lands 0.5 s (game
// time) after the start and the object completes at the step that crosses the centre.
#include "obj/skill_obj/item/type_etc/skill_obj_bomb_line.h"

namespace vesk::obj::skill_obj::item::type_etc {

class skill_obj_fireball_line_side : public skill_obj_bomb_line {
 public:
  static constexpr double STEP_PX = 100;
  static constexpr double STEP_MS = 100;

  using skill_obj_bomb_line::skill_obj_bomb_line;

 protected:
  void plan_walk() override;
  bool ends_at(double in_prev, double in_x) const override;
};

}  // namespace vesk::obj::skill_obj::item::type_etc
