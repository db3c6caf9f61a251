#pragma once
// How an effect id shows its skeletal animation: the offset for the drawn facing, the
// inverse offset (and a mirror) for the other facing, and the scale.
#include <cstdint>

#include "obj/effect/logic/info/effect_info.h"

namespace vesk::obj::effect::logic::info::db {

class effect_info_db : public effect_info {
 public:
  effect_info_db(int32_t in_type, int32_t in_base_type, double in_offset_x, double in_offset_y, double in_scale_x,
                 double in_scale_y, int32_t in_default_dir, double in_offset_x_inverse, double in_offset_y_inverse)
      : effect_info(in_type, in_base_type),
        offset_x_(in_offset_x),
        offset_y_(in_offset_y),
        scale_x_(in_scale_x),
        scale_y_(in_scale_y),
        default_dir_(in_default_dir),
        offset_x_inverse_(in_offset_x_inverse),
        offset_y_inverse_(in_offset_y_inverse) {}
  double offset_x() const { return offset_x_; }
  double offset_y() const { return offset_y_; }
  double scale_x() const { return scale_x_; }
  double scale_y() const { return scale_y_; }
  int32_t default_dir() const { return default_dir_; }
  double offset_x_inverse() const { return offset_x_inverse_; }
  double offset_y_inverse() const { return offset_y_inverse_; }
  // True when an effect asked for with this direction is mirrored.
  bool is_inverse(int32_t in_dir) const { return default_dir_ != 0 && in_dir != 0 && in_dir != default_dir_; }

 private:
  double offset_x_, offset_y_, scale_x_, scale_y_;
  int32_t default_dir_;
  double offset_x_inverse_, offset_y_inverse_;
};

}  // namespace vesk::obj::effect::logic::info::db
