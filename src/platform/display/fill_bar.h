#pragma once
// An image that shows only a fraction (0..1) of its texture, from the left edge; gauges.
// The bounds stay the full texture size.
#include <memory>

#include "platform/display/image.h"

namespace vesk::platform {

class fill_bar : public image {
 public:
  static std::shared_ptr<fill_bar> create(std::shared_ptr<texture> in_texture);

  float ratio() const { return ratio_; }
  // Clamped to 0..1.
  void set_ratio(float in_ratio);

  void render(render_support& in_support) override;

 protected:
  explicit fill_bar(std::shared_ptr<texture> in_texture) : image(std::move(in_texture)) {}

 private:
  float ratio_ = 1;
};

}  // namespace vesk::platform
