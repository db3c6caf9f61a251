/*
 * Extends the base record with what an emitter needs and fixes the display kind to
 * OBJ_TYPE_PARTICLE. The values are stored as given, with no clamping or checking, so readers must
 * handle the special negative ones themselves.
 */
#pragma once
// A particle emitter: the definition's folder (ending in "/") and name, the emission
// time (<= 0 until it stops), the emitter's spread and the size factor's upper bound.
#include <string>

#include "obj/effect/logic/effect_enum.h"
#include "obj/effect/logic/info/effect_base_info.h"

namespace vesk::obj::effect::logic::info::particle {

class effect_base_info_particle : public effect_base_info {
 public:
  // Path and file name are both strings, as are the numbers that follow all doubles or integers,
  // so swapped arguments still compile; keep the order folder, name, duration, x spread, y spread,
  // layer, bound.
  effect_base_info_particle(int32_t in_type, std::string in_path, std::string in_filename, double in_duration,
                            double in_emitter_x_variance, double in_emitter_y_variance, int32_t in_layer_index,
                            double in_max_scale)
      : effect_base_info(in_type, effect_enum::OBJ_TYPE_PARTICLE, in_layer_index),
        path_(std::move(in_path)),
        filename_(std::move(in_filename)),
        duration_(in_duration),
        emitter_x_variance_(in_emitter_x_variance),
        emitter_y_variance_(in_emitter_y_variance),
        max_scale_(in_max_scale) {}
  // The trailing slash lets a reader append filename() directly.
  const std::string& path() const { return path_; }
  const std::string& filename() const { return filename_; }
  double duration() const { return duration_; }
  double emitter_x_variance() const { return emitter_x_variance_; }
  double emitter_y_variance() const { return emitter_y_variance_; }
  double max_scale() const { return max_scale_; }

 private:
  std::string path_, filename_;
  double duration_, emitter_x_variance_, emitter_y_variance_, max_scale_;
};

}  // namespace vesk::obj::effect::logic::info::particle
