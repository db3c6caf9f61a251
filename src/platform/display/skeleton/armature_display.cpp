/*
 * Draws an armature's quads and measures them, taking both from the armature it points to. Asking
 * for the draw list or the bounds is what brings them up to date with the pose; without an owner
 * there is nothing to draw.
 */
#include "platform/display/skeleton/armature_display.h"

#include <algorithm>

#include "platform/display/skeleton/armature.h"
#include "platform/display/texture.h"

namespace vesk::platform {

std::shared_ptr<armature_display> armature_display::create(armature* in_owner) {
  return std::shared_ptr<armature_display>(new armature_display(in_owner));
}

rectangle armature_display::get_bounds(const display_object* in_target_space) const {
  rectangle local = owner_ ? owner_->bounds() : rectangle{};
  matrix2d m = get_transformation_matrix(in_target_space);
  // Rotation may bring any corner to the edge, so all four are mapped; the result can be wider
  // than the pictures themselves.
  point c[4] = {m.apply({local.left(), local.top()}), m.apply({local.right(), local.top()}),
                m.apply({local.left(), local.bottom()}), m.apply({local.right(), local.bottom()})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const auto& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void armature_display::render(render_support& in_support) {
  if (!owner_) return;
  static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
  for (const auto& item : owner_->draw_list()) {
    const texture* t = item.tex;
    // The region's pixels sit inside the untrimmed picture at (-frame.x, -frame.y).
    float cx = 0, cy = 0;
    float cw = t->region().width, ch = t->region().height;
    if (const auto& f = t->frame()) {
      // A frame.x of -5 puts the region 5 pixels into the picture.
      cx = -f->x;
      cy = -f->y;
    }
    float r = ((item.color >> 24) & 0xFF) / 255.0f, g = ((item.color >> 16) & 0xFF) / 255.0f;
    float b = ((item.color >> 8) & 0xFF) / 255.0f, a = (item.color & 0xFF) / 255.0f;
    point p0 = item.m.apply({cx, cy}), p1 = item.m.apply({cx + cw, cy});
    point p2 = item.m.apply({cx + cw, cy + ch}), p3 = item.m.apply({cx, cy + ch});
    // Positions count from the untrimmed picture, u/v from the region, because draw_mesh does no
    // trim handling of its own.
    render_vertex v[4] = {{p0.x, p0.y, 0, 0, r, g, b, a},
                          {p1.x, p1.y, cw, 0, r, g, b, a},
                          {p2.x, p2.y, cw, ch, r, g, b, a},
                          {p3.x, p3.y, 0, ch, r, g, b, a}};
    in_support.draw_mesh(t, v, 4, kQuad, 6);
  }
}

}  // namespace vesk::platform
