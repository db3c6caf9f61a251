/*
 * Builds a stretchable picture from up to nine image children, cut once in the constructor and
 * re-laid by set_width and set_height. pieces_ holds them row by row, so slots 0 to 2 are the top
 * row and 0, 3 and 6 the left column. A slot may be null, and the methods that walk the pieces
 * skip or tolerate that.
 */
#include "ui/util/scale9_image.h"

#include <optional>

#include "platform/display/image.h"
#include "platform/display/texture.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::util {

using platform::rectangle;

std::shared_ptr<scale9_image> scale9_image::create(const std::shared_ptr<platform::texture>& in_texture,
                                                   rectangle in_grid) {
  return platform::make_node<scale9_image>(in_texture, in_grid);
}

scale9_image::scale9_image(const std::shared_ptr<platform::texture>& in_texture, rectangle in_grid) {
  // Without a texture all slots stay null, and the size setters then have nothing to move.
  if (!in_texture) return;
  const float tw = in_texture->region().width, th = in_texture->region().height;
  rectangle f = in_texture->frame().value_or(rectangle{0, 0, tw, th});
  const rectangle& g = in_grid;
  const float L = g.x, C = g.width, R = f.width - g.width - g.x;
  const float T = g.y, M = g.height, B = f.height - g.height - g.y;
  // The grid is given in untrimmed pixels, so the outer columns and rows lose what trimming
  // removed. With a region 90 wide, a frame of x = -4 and width 100, and a grid of x = 20 and
  // width 60, L and R are 20, l2 is 16 and r2 is 20 - 10 + 4 = 14; 16 + 60 + 14 gives 90 again.
  const float l2 = L + f.x, t2 = T + f.y;
  const float r2 = R - (f.width - tw) - f.x, b2 = B - (f.height - th) - f.y;
  const bool tl = l2 != L, tt = t2 != T, tr = r2 != R, tb = b2 != B;
  struct spec {
    rectangle region;
    std::optional<rectangle> frame;
  };
  auto fr = [](bool in_use, rectangle in_r) { return in_use ? std::optional<rectangle>(in_r) : std::nullopt; };
  // A piece gets a frame only where trimming changed one of its outer borders. The centre touches
  // no border and therefore has none.
  const std::array<spec, 9> specs{{
      {{0, 0, l2, t2}, fr(tl || tt, {f.x, f.y, L, T})},
      {{l2, 0, C, t2}, fr(tt, {0, f.y, C, T})},
      {{l2 + C, 0, r2, t2}, fr(tt || tr, {0, f.y, R, T})},
      {{0, t2, l2, M}, fr(tl, {f.x, 0, L, M})},
      {{l2, t2, C, M}, std::nullopt},
      {{l2 + C, t2, r2, M}, fr(tr, {0, 0, R, M})},
      {{0, t2 + M, l2, b2}, fr(tl || tb, {f.x, 0, L, B})},
      {{l2, t2 + M, C, b2}, fr(tb, {0, 0, C, B})},
      {{l2 + C, t2 + M, r2, b2}, fr(tb || tr, {0, 0, R, B})},
  }};
  for (int i = 0; i < 9; ++i) {
    const spec& s = specs[i];
    // A grid may leave a row or column with no size, for example x = 0 for no left column. Those
    // slots stay null instead of holding an empty image.
    if (s.region.width == 0 || s.region.height == 0) continue;
    if (s.frame && (s.frame->width == 0 || s.frame->height == 0)) continue;
    auto sub = platform::texture::from_region(in_texture, s.region, s.frame);
    auto img = platform::image::create(sub);
    img->set_position(s.region.x, s.region.y);
    pieces_[i] = img;
    add_child(img);
  }
}

std::shared_ptr<platform::image> scale9_image::piece(int in_slot) const {
  return in_slot >= 0 && in_slot < 9 ? pieces_[in_slot] : nullptr;
}

// Corner widths are read from slots 0 and 2, with a null slot counting as 0. For a width of 300
// and corners of 20, the middle column becomes 260 wide and the right one moves to x = 280. The
// left column is not touched.
void scale9_image::set_width(float in_v) {
  auto w = [this](int in_i) { return pieces_[in_i] ? pieces_[in_i]->local_width() : 0.0f; };
  const float l0 = w(0), r2 = w(2);
  for (int i : {1, 4, 7})
    if (pieces_[i]) pieces_[i]->set_local_size(in_v - (l0 + r2), pieces_[i]->local_height());
  for (int i : {2, 5, 8})
    if (pieces_[i]) pieces_[i]->set_x(in_v - r2);
}

// The same scheme down the rows: slots 0 and 6 give the border heights, the middle row takes the
// rest and the bottom row moves.
void scale9_image::set_height(float in_v) {
  auto h = [this](int in_i) { return pieces_[in_i] ? pieces_[in_i]->local_height() : 0.0f; };
  const float t0 = h(0), b6 = h(6);
  for (int i : {3, 4, 5})
    if (pieces_[i]) pieces_[i]->set_local_size(pieces_[i]->local_width(), in_v - (t0 + b6));
  for (int i : {6, 7, 8})
    if (pieces_[i]) pieces_[i]->set_y(in_v - b6);
}

void scale9_image::set_smoothing(const std::string& in_smoothing) {
  // Only the exact text "none" turns smoothing off; any other text, even an empty one, turns it
  // on.
  const bool smooth = in_smoothing != "none";
  for (auto& p : pieces_)
    if (p) p->set_smoothing(smooth);
}

bool scale9_image::clear(bool in_dispose_texture) {
  // The first call decides the fate of the textures: after clear(false), a later clear(true)
  // returns here and disposes nothing.
  if (cleared_) return false;
  cleared_ = true;
  for (auto& p : pieces_) p = gpu::util::clear_img(p, in_dispose_texture);
  return true;
}

}  // namespace vesk::ui::util
