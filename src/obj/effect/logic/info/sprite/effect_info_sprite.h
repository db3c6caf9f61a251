#pragma once
// How an effect id shows its frame animation: tint (none when the strength is <= 0),
// opacity, a fixed scale (both > 0) or a width fit with its factor, and an offset.
#include <cstdint>

#include "obj/effect/logic/info/effect_info.h"

namespace vesk::obj::effect::logic::info::sprite {

class effect_info_sprite : public effect_info {
 public:
  effect_info_sprite(int32_t in_type, int32_t in_base_type, uint32_t in_tint_color, double in_tint_value,
                     double in_alpha, double in_scale_x, double in_scale_y, double in_scale_offset, double in_offset_x,
                     double in_offset_y)
      : effect_info(in_type, in_base_type),
        tint_color_(in_tint_color),
        tint_value_(in_tint_value),
        alpha_(in_alpha),
        scale_x_(in_scale_x),
        scale_y_(in_scale_y),
        scale_offset_(in_scale_offset),
        offset_x_(in_offset_x),
        offset_y_(in_offset_y) {}
  uint32_t tint_color() const { return tint_color_; }
  double tint_value() const { return tint_value_; }
  double alpha() const { return alpha_; }
  double scale_x() const { return scale_x_; }
  double scale_y() const { return scale_y_; }
  double scale_offset() const { return scale_offset_; }
  double offset_x() const { return offset_x_; }
  double offset_y() const { return offset_y_; }

 private:
  uint32_t tint_color_;
  double tint_value_, alpha_, scale_x_, scale_y_, scale_offset_, offset_x_, offset_y_;
};

}  // namespace vesk::obj::effect::logic::info::sprite
