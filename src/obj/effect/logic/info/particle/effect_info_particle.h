#pragma once
// How an effect id shows its emitter: an optional start colour and the size factor
// used when the caller gives no scale (<= 0 keeps the authored sizes).
#include <cstdint>

#include "obj/effect/logic/info/effect_info.h"

namespace vesk::obj::effect::logic::info::particle {

class effect_info_particle : public effect_info {
 public:
  effect_info_particle(int32_t in_type, int32_t in_base_type, bool in_use_color, uint32_t in_color,
                       double in_scale_offset)
      : effect_info(in_type, in_base_type),
        use_color_(in_use_color),
        color_(in_color),
        scale_offset_(in_scale_offset) {}
  bool use_color() const { return use_color_; }
  uint32_t color() const { return color_; }
  double scale_offset() const { return scale_offset_; }

 private:
  bool use_color_;
  uint32_t color_;
  double scale_offset_;
};

}  // namespace vesk::obj::effect::logic::info::particle
