#pragma once
// A line of explosions walking from the screen edge of the aimed side toward the
// centre, one column every 0.1 s (game time), 100 px apart; the hit lands 0.5 s (game
// time) after the start and the object completes at the step that crosses the centre.
#include "obj/skill_obj/item/type_etc/skill_obj_etc.h"

namespace vesk::obj::skill_obj::item::type_etc {

class skill_obj_fireball_line_side : public skill_obj_etc {
 public:
  static constexpr double STEP_PX = 100;
  static constexpr double STEP_MS = 100;
  static constexpr double HIT_MS = 500;

  using skill_obj_etc::skill_obj_etc;
  void dispose() override;

 protected:
  bool do_process() override;

 private:
  void step();

  ::vesk::logic::util::timeout_obj hit_timeout_obj_;
  double x_ = 0;
  double step_ = 0;
  double end_x_ = 0;
};

}  // namespace vesk::obj::skill_obj::item::type_etc
