#pragma once
// A texture cut by a 3x3 grid into corners that keep their size, edges that stretch one
// way and a centre that stretches both, drawn at any size. The grid is given in the
// texture's untrimmed pixels; a trimmed atlas frame is honoured (the trimmed margin is
// empty picture). Setting width/height resizes the drawn box instead of scaling.
#include <memory>

#include "platform/display/image.h"

namespace vesk::platform {

class nine_slice_image : public image {
 public:
  // in_grid: the centre rectangle in untrimmed texture pixels.
  static std::shared_ptr<nine_slice_image> create(std::shared_ptr<texture> in_texture, rectangle in_grid);

  const rectangle& grid() const { return grid_; }
  void set_grid(rectangle in_grid) { grid_ = in_grid; }
  // Size of the drawn box in its own space.
  void set_size(float in_width, float in_height) { set_local_size(in_width, in_height); }
  void set_width(float in_v) override { local_width_ = in_v; }
  void set_height(float in_v) override { local_height_ = in_v; }

  void render(render_support& in_support) override;
  // A new texture keeps the drawn box size.
  void set_texture_keep_size(std::shared_ptr<texture> in_texture);

 protected:
  nine_slice_image(std::shared_ptr<texture> in_texture, rectangle in_grid);

 private:
  rectangle grid_;
};

}  // namespace vesk::platform
