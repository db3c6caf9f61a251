#pragma once
// A frame animation of the effect atlas: the frames' name prefix, its rate and the
// upper bound of a width-fitted scale (<= 0 none).
#include <string>

#include "obj/effect/logic/effect_enum.h"
#include "obj/effect/logic/info/effect_base_info.h"

namespace vesk::obj::effect::logic::info::sprite {

class effect_base_info_sprite : public effect_base_info {
 public:
  effect_base_info_sprite(int32_t in_type, std::string in_filename, int32_t in_layer_index, int32_t in_fps,
                          double in_max_scale)
      : effect_base_info(in_type, effect_enum::OBJ_TYPE_SPRITE, in_layer_index),
        filename_(std::move(in_filename)),
        fps_(in_fps),
        max_scale_(in_max_scale) {}
  const std::string& filename() const { return filename_; }
  int32_t fps() const { return fps_; }
  double max_scale() const { return max_scale_; }

 private:
  std::string filename_;
  int32_t fps_;
  double max_scale_;
};

}  // namespace vesk::obj::effect::logic::info::sprite
