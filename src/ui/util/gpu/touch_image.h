#pragma once
// An image that takes touches; a touch beginning on it hands it to the (inactive) press
// tween registry.
#include <memory>

#include "platform/display/image.h"

namespace vesk::ui::util::gpu {

class touch_image : public platform::image {
 public:
  static std::shared_ptr<touch_image> create(std::shared_ptr<platform::texture> in_texture);
  void dispose() override;

 protected:
  explicit touch_image(std::shared_ptr<platform::texture> in_texture);
};

}  // namespace vesk::ui::util::gpu
