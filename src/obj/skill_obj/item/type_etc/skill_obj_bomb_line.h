#pragma once
// A line of explosions that walks across the field one column a step (game time): the
// screen shakes and the fireball sounds at the start, the hit lands HIT_MS after the
// start of the walk, or when the line ends first, and the object completes when the line
// ends. A kind plans its walk (start_walk) and says where the line ends (ends_at).
#include "obj/skill_obj/item/type_etc/skill_obj_etc.h"

namespace vesk::obj::skill_obj::item::type_etc {

class skill_obj_bomb_line : public skill_obj_etc {
 public:
  static constexpr double HIT_MS = 500;

  using skill_obj_etc::skill_obj_etc;
  void dispose() override;

 protected:
  // How the line walks: its step (px, negative to the left), the time between columns,
  // the columns' height above the ground's middle and their scale (0: the effect's own).
  struct walk {
    double step_px;
    double step_ms;
    double rise;
    double scale;
  };

  bool do_process() override;
  // After the shake and the sound: starts the walk, or hits and completes at once.
  virtual void plan_walk() = 0;
  // Whether the step from in_prev to in_x ends the line (no column at in_x).
  virtual bool ends_at(double in_prev, double in_x) const = 0;
  // The hit timer set, then the first step from in_x (the first column stands a step on).
  void start_walk(double in_x, walk in_walk);
  double step_px() const { return walk_.step_px; }

 private:
  void step();

  ::vesk::logic::util::timeout_obj hit_timeout_obj_;
  double x_ = 0;
  walk walk_{};
};

}  // namespace vesk::obj::skill_obj::item::type_etc
