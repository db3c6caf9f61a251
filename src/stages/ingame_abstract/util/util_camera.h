#pragma once
// Keeps the fighting group centred under a fixed view: about once per second of battle
// time it aims at the middle of the leftmost and rightmost units of both sides and, when
// that is 100 px or more off the screen centre, shifts the units, projectiles, reward
// drops and ground toward it at 350 px per battle second. Owned by the battle
// controller; reset on every battle-state entry, after every finished move and at every
// aim.
namespace vesk::stages::ingame_abstract {
class stage_ingame_abstract;
}

namespace vesk::stages::ingame_abstract::util {

class util_camera {
 public:
  static constexpr double VEL = 350;
  static constexpr double MIN_OFFSET = 100;
  static constexpr double AIM_INTERVAL = 1;
  // In a stage whose camera frames the enemy stand (the time attack) the group settles this far
  // right of the centre.
  static constexpr double ENEMY_STAND_SHIFT = 300;

  // Elapsed is battle seconds. True when the view moved.
  bool update(stage_ingame_abstract* in_stage, double in_elapsed_s, bool in_force);
  // Aims at once and jumps the whole way; true when the view jumped.
  bool retarget(stage_ingame_abstract* in_stage);
  void reset();

  int dir() const { return dir_; }
  double total_dist() const { return total_dist_; }
  double target_dist() const { return target_dist_; }

 private:
  void find_target(stage_ingame_abstract* in_stage, double in_elapsed_s, bool in_force);
  void move(stage_ingame_abstract* in_stage, double in_distance);

  int dir_ = 0;
  double total_dist_ = 0;
  double target_dist_ = 0;
  double total_time_ = 0;
};

}  // namespace vesk::stages::ingame_abstract::util
