#pragma once
// A texture (or atlas region) drawn at its own size, tinted by the colour (white: as is).
// Swapping the texture resizes the image to the new texture's size (the scale stays).
// A null texture draws nothing and measures 0 x 0.
#include <memory>

#include "platform/display/quad.h"

namespace vesk::platform {

class texture;

class image : public quad {
 public:
  static std::shared_ptr<image> create(std::shared_ptr<texture> in_texture);

  const std::shared_ptr<platform::texture>& get_texture() const { return texture_; }
  void set_texture(std::shared_ptr<platform::texture> in_texture);
  // Linear filtering when scaled (default); false: nearest pixel.
  bool smoothing() const { return smoothing_; }
  void set_smoothing(bool in_v) { smoothing_ = in_v; }

  void render(render_support& in_support) override;

 protected:
  explicit image(std::shared_ptr<platform::texture> in_texture);
  std::shared_ptr<platform::texture> texture_;
  bool smoothing_ = true;
};

}  // namespace vesk::platform
