/*
 * Shows the left part of a texture in proportion to a ratio, or hands the whole gauge to the
 * placeholder painter.
 */
#include "platform/display/fill_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/display/placeholder_painter.h"
#include "platform/display/render_support.h"
#include "platform/display/texture.h"

namespace vesk::platform {

std::shared_ptr<fill_bar> fill_bar::create(std::shared_ptr<texture> in_texture) {
  return make_node<fill_bar>(std::move(in_texture));
}

void fill_bar::set_ratio(float in_ratio) {
  // NaN passes through std::clamp unchanged, so it is turned into an empty bar first.
  if (std::isnan(in_ratio)) in_ratio = 0;
  ratio_ = std::clamp(in_ratio, 0.0f, 1.0f);
}

void fill_bar::render(render_support& in_support) {
  if (!texture_) return;
  if (texture_->is_placeholder()) {
    // The stand-in shows its empty track too, so that a low gauge still reads as one.
    const auto gauge = placeholder_painter::kind::gauge;
    placeholder_painter::paint(in_support, *texture_, {0, 0, local_width_, local_height_}, color_, &gauge, ratio_);
    return;
  }
  if (ratio_ <= 0) return;
  float tw = texture_->width(), th = texture_->height();
  // Source and destination shrink together, so the image is cropped, not squeezed: at 0.25, a 200
  // wide texture gives its first 50 pixels.
  rectangle src{0, 0, tw * ratio_, th};
  in_support.draw_quad(texture_.get(), {0, 0, local_width_ * ratio_, local_height_}, src, color_, smoothing_);
}

}  // namespace vesk::platform
