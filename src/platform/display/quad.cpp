#include "platform/display/quad.h"

#include <algorithm>

#include "platform/display/render_support.h"

namespace vesk::platform {

std::shared_ptr<quad> quad::create(float in_width, float in_height, uint32_t in_rgb) {
  return make_node<quad>(in_width, in_height, in_rgb & 0xFFFFFF);
}

rectangle quad::local_rect_bounds(const rectangle& in_local, const display_object* in_target_space) const {
  if (in_target_space == this) return in_local;
  matrix2d m = get_transformation_matrix(in_target_space);
  point p[4] = {m.apply({in_local.x, in_local.y}), m.apply({in_local.right(), in_local.y}),
                m.apply({in_local.x, in_local.bottom()}), m.apply({in_local.right(), in_local.bottom()})};
  float l = p[0].x, t = p[0].y, r = p[0].x, b = p[0].y;
  for (auto& q : p) {
    l = std::min(l, q.x);
    t = std::min(t, q.y);
    r = std::max(r, q.x);
    b = std::max(b, q.y);
  }
  return {l, t, r - l, b - t};
}

rectangle quad::get_bounds(const display_object* in_target_space) const {
  return local_rect_bounds({0, 0, local_width_, local_height_}, in_target_space);
}

void quad::render(render_support& in_support) {
  in_support.draw_quad(nullptr, {0, 0, local_width_, local_height_}, {}, color_);
}

}  // namespace vesk::platform
