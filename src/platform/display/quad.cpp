/*
 * Draws one untextured box from the node's origin; bounds and drawing use the same local
 * rectangle, and render_support applies the transform and alpha. Colours are cut to 24 bits.
 */
#include "platform/display/quad.h"

#include "platform/display/render_support.h"

namespace vesk::platform {

std::shared_ptr<quad> quad::create(float in_width, float in_height, uint32_t in_rgb) {
  return make_node<quad>(in_width, in_height, in_rgb & 0xFFFFFF);
}

rectangle quad::get_bounds(const display_object* in_target_space) const {
  return local_rect_bounds({0, 0, local_width_, local_height_}, in_target_space);
}

void quad::render(render_support& in_support) {
  in_support.draw_quad(nullptr, {0, 0, local_width_, local_height_}, {}, color_);
}

}  // namespace vesk::platform
