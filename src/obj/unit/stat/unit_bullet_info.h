#pragma once
// One shot origin of a unit: the bullet-table row it fires and where the shot starts,
// relative to the model anchor. Read-only after construction except for the type.
#include <cstdint>

namespace vesk::obj::unit::stat {

class unit_bullet_info {
 public:
  unit_bullet_info(int32_t in_bullet_type, double in_attack_pos_x, double in_attack_pos_y)
      : bullet_type_(in_bullet_type), attack_pos_x_(in_attack_pos_x), attack_pos_y_(in_attack_pos_y) {}
  int32_t bullet_type() const { return bullet_type_; }
  void set_bullet_type(int32_t in_value) { bullet_type_ = in_value; }
  double attack_pos_x() const { return attack_pos_x_; }
  double attack_pos_y() const { return attack_pos_y_; }
  bool operator==(const unit_bullet_info&) const = default;

 private:
  int32_t bullet_type_ = -1;
  double attack_pos_x_ = 0;
  double attack_pos_y_ = 0;
};

}  // namespace vesk::obj::unit::stat
