/*
 * Draws a texture as up to nine quads so that a box of any size keeps its corners undistorted.
 * Each render derives four cut positions per axis, in the texture and in the box, and pairs them
 * cell by cell.
 */
#include "platform/display/nine_slice_image.h"

#include <algorithm>

#include "platform/display/placeholder_painter.h"
#include "platform/display/render_support.h"
#include "platform/display/texture.h"

namespace vesk::platform {

nine_slice_image::nine_slice_image(std::shared_ptr<texture> in_texture, rectangle in_grid)
    : image(std::move(in_texture)), grid_(in_grid) {}

std::shared_ptr<nine_slice_image> nine_slice_image::create(std::shared_ptr<texture> in_texture, rectangle in_grid) {
  return make_node<nine_slice_image>(std::move(in_texture), in_grid);
}

// set_texture resizes the box to the new texture, so the old size is saved first and put back
// afterwards.
void nine_slice_image::set_texture_keep_size(std::shared_ptr<texture> in_texture) {
  float w = local_width_, h = local_height_;
  set_texture(std::move(in_texture));
  set_local_size(w, h);
}

void nine_slice_image::render(render_support& in_support) {
  if (!texture_) return;
  if (texture_->is_placeholder()) {
    const auto panel = placeholder_painter::kind::panel;
    placeholder_painter::paint(in_support, *texture_, {0, 0, local_width_, local_height_}, color_, &panel);
    return;
  }
  float tw = texture_->width(), th = texture_->height();
  // The grid is clamped into the (untrimmed) picture.
  float gl = std::clamp(grid_.x, 0.0f, tw), gt = std::clamp(grid_.y, 0.0f, th);
  // The lower bound is the already clamped left or top cut, so the cuts never cross and std::clamp
  // gets a valid range.
  float gr = std::clamp(grid_.right(), gl, tw), gb = std::clamp(grid_.bottom(), gt, th);
  float src_x[4] = {0, gl, gr, tw}, src_y[4] = {0, gt, gb, th};
  float w = local_width_, h = local_height_;
  float left = gl, right = tw - gr, top = gt, bottom = th - gb;
  // A box smaller than its corners shrinks the corners in proportion.
  float kx = (left + right) > w && (left + right) > 0 ? w / (left + right) : 1;
  // With top and bottom 10 each and h 10, ky is 0.5: both corner rows become 5 high and the middle
  // row vanishes.
  float ky = (top + bottom) > h && (top + bottom) > 0 ? h / (top + bottom) : 1;
  // For a 30 wide texture, grid x 10 and width 10, drawn 100 wide, src_x is 0, 10, 20, 30 and
  // dst_x is 0, 10, 90, 100.
  float dst_x[4] = {0, left * kx, w - right * kx, w}, dst_y[4] = {0, top * ky, h - bottom * ky, h};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      rectangle src{src_x[c], src_y[r], src_x[c + 1] - src_x[c], src_y[r + 1] - src_y[r]};
      rectangle dst{dst_x[c], dst_y[r], dst_x[c + 1] - dst_x[c], dst_y[r + 1] - dst_y[r]};
      // Cells are empty when the grid touches a texture edge or the box has no room for the
      // middle.
      if (src.empty() || dst.empty()) continue;
      in_support.draw_quad(texture_.get(), dst, src, color_, smoothing_);
    }
}

}  // namespace vesk::platform
