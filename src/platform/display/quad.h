#pragma once
// A flat-coloured rectangle of a fixed size in its own space, at the origin.
#include <cstdint>
#include <memory>

#include "platform/display/display_object.h"

namespace vesk::platform {

class quad : public display_object {
 public:
  static std::shared_ptr<quad> create(float in_width, float in_height, uint32_t in_rgb = 0xFFFFFF);

  // 0xRRGGBB; for images the tint multiplied into the texture.
  uint32_t color() const { return color_; }
  void set_color(uint32_t in_rgb) { color_ = in_rgb & 0xFFFFFF; }
  // The size in the node's own space (before scale).
  float local_width() const { return local_width_; }
  float local_height() const { return local_height_; }
  void set_local_size(float in_width, float in_height) {
    local_width_ = in_width;
    local_height_ = in_height;
  }

  rectangle get_bounds(const display_object* in_target_space) const override;
  void render(render_support& in_support) override;

 protected:
  quad(float in_width, float in_height, uint32_t in_rgb)
      : local_width_(in_width), local_height_(in_height), color_(in_rgb) {}
  float local_width_;
  float local_height_;
  uint32_t color_;
};

}  // namespace vesk::platform
