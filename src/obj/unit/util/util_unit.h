#pragma once
// The geometry and targeting rules shared by the unit states, attack kinds, damage and
// buffs: facing, reach, stepping, jumps, backing off, lane changes, turning on an
// attacker, the main unit behind a big-boss part and the mirror correction of table
// positions. Process-wide; keeps no state.
#include <memory>

namespace vesk::obj::unit {
class unit;
}

namespace vesk::obj::unit::util {

class util_unit {
 public:
  static constexpr double TELEPORT_MAX_GAP = 400;
  static constexpr double TELEPORT_OVERLAP = 5;
  static constexpr double TELEPORT_DURATION = 0.2;
  static constexpr double POS_Y_CHANGE_DISTANCE = 100;
  static constexpr double POS_Y_CHANGE_DURATION = 1.5;

  static util_unit& getInstance();

  int refresh_target_dir(unit* in_unit, const unit* in_target) const;
  bool is_collision_using_range(const unit* in_unit, const unit* in_target) const;
  static bool is_collision_using_pos(double in_src_left, double in_src_right, double in_dest_left,
                                     double in_dest_right);
  bool move_x(unit* in_unit, double in_distance, const unit* in_target) const;
  bool teleport(unit* in_unit, const unit* in_target) const;
  bool stop_teleport(unit* in_unit) const;
  bool move_back_x_to_border(unit* in_unit, double in_distance, const unit* in_target) const;
  bool do_after_buff_state_end(unit* in_unit) const;
  std::shared_ptr<unit> get_target_unit_using_target_id(const unit* in_unit) const;
  double get_inverse_width(const unit* in_unit, double in_x) const;
  bool check_change_target(unit* in_unit, const std::shared_ptr<unit>& in_attacker) const;
  bool pos_y_change(unit* in_unit, int in_pos_type) const;
  bool pos_y_change_auto(unit* in_unit) const;
  bool reset_target_enemy_team(int in_team) const;
  // The unit itself, or the big boss that owns a big-boss part.
  unit* get_main_unit(unit* in_unit) const;

 private:
  util_unit() = default;
};

}  // namespace vesk::obj::unit::util
