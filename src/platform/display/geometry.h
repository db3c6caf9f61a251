#pragma once
// Plain 2D values of the display tree: points, axis-aligned rectangles and the affine
// matrix that places a node in its parent. All in logical pixels, y pointing down.
#include <algorithm>
#include <cmath>

namespace vesk::platform {

struct point {
  float x = 0;
  float y = 0;
  bool operator==(const point&) const = default;
};

struct rectangle {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  float left() const { return x; }
  float top() const { return y; }
  float right() const { return x + width; }
  float bottom() const { return y + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(point in_p) const { return in_p.x >= x && in_p.y >= y && in_p.x < x + width && in_p.y < y + height; }
  rectangle intersection(const rectangle& in_o) const {
    float l = std::max(x, in_o.x), t = std::max(y, in_o.y);
    float r = std::min(right(), in_o.right()), b = std::min(bottom(), in_o.bottom());
    if (r <= l || b <= t) return {l, t, 0, 0};
    return {l, t, r - l, b - t};
  }
  bool operator==(const rectangle&) const = default;
};

// | a c tx |
// | b d ty |   applied as x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct matrix2d {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  point apply(point in_p) const { return {a * in_p.x + c * in_p.y + tx, b * in_p.x + d * in_p.y + ty}; }
  // this after in_first: (this * in_first)(p) == this(in_first(p)).
  matrix2d operator*(const matrix2d& in_first) const {
    return {a * in_first.a + c * in_first.b,        b * in_first.a + d * in_first.b,
            a * in_first.c + c * in_first.d,        b * in_first.c + d * in_first.d,
            a * in_first.tx + c * in_first.ty + tx, b * in_first.tx + d * in_first.ty + ty};
  }
  // The inverse; a singular matrix (scale 0) inverts to one that maps everything to 0.
  matrix2d inverted() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
    float id = 1.0f / det;
    return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
  }
  // The axis-aligned bounds of the rectangle's four corners once mapped.
  rectangle apply_bounds(const rectangle& in_r) const {
    const point p[4] = {apply({in_r.x, in_r.y}), apply({in_r.right(), in_r.y}), apply({in_r.x, in_r.bottom()}),
                        apply({in_r.right(), in_r.bottom()})};
    float l = p[0].x, t = p[0].y, r = p[0].x, b = p[0].y;
    for (const auto& q : p) {
      l = std::min(l, q.x);
      t = std::min(t, q.y);
      r = std::max(r, q.x);
      b = std::max(b, q.y);
    }
    return {l, t, r - l, b - t};
  }
  bool operator==(const matrix2d&) const = default;
};

}  // namespace vesk::platform
