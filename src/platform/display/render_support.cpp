/*
 * Turns local quads and meshes into screen-space triangles. begin lays down a root state,
 * push_node stacks the combined matrix, alpha, blend mode and filter of a node on its parent's,
 * and the draw calls read the top of that stack. Both draw calls end in emit, which scales texture
 * coordinates and submits one to three passes depending on the filter. Clips have their own stack,
 * already in screen space.
 */
#include "platform/display/render_support.h"

#include <algorithm>
#include <cmath>

#include "platform/display/color_matrix_filter.h"
#include "platform/display/placeholder_sheet.h"
#include "platform/display/texture.h"
#include "platform/display/texture_data.h"

namespace vesk::platform {

namespace {
constexpr float LUMA[3] = {0.299f, 0.587f, 0.114f};
// Four rows of five: the factors for r, g, b and a, then a constant offset.
constexpr std::array<float, 20> IDENTITY = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

// outer after inner.
std::array<float, 20> compose(const std::array<float, 20>& in_outer, const std::array<float, 20>& in_inner) {
  std::array<float, 20> out{};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 5; ++c) {
      float v = 0;
      for (int k = 0; k < 4; ++k) v += in_outer[r * 5 + k] * in_inner[k * 5 + c];
      // The loop has carried the inner offset through the outer factors; the outer's own comes on
      // top. Outer 0.5x + 0.1 after inner x + 0.2 gives 0.5 * 0.2 + 0.1 = 0.2.
      if (c == 4) v += in_outer[r * 5 + 4];
      out[r * 5 + c] = v;
    }
  return out;
}
}  // namespace

render_support::render_support() = default;
render_support::~render_support() = default;

void render_support::begin(const matrix2d& in_base) {
  states_.clear();
  clips_.clear();
  state s;
  s.matrix = in_base;
  s.color_matrix = IDENTITY;
  states_.push_back(s);
  draw_count_ = 0;
  vertex_count_ = 0;
  apply_clip(std::nullopt);
}

void render_support::end() {
  if (!clips_.empty()) apply_clip(std::nullopt);
  clips_.clear();
}

bool render_support::push_node(const display_object& in_node) {
  const state& parent = states_.back();
  float a = parent.alpha * in_node.alpha();
  // Nothing has been pushed here, so a caller that gets false must not call pop_node, which would
  // drop the parent's state.
  if (a <= 0) return false;
  state s = parent;
  s.matrix = parent.matrix * in_node.transformation_matrix();
  s.alpha = a;
  // A node in normal mode inherits its parent's mode.
  if (in_node.blend_mode() != blend_mode::normal) s.mode = in_node.blend_mode();
  const auto& f = in_node.filter();
  if (f && !f->is_identity()) {
    // The node's filter applies first, then its ancestors'.
    s.color_matrix = parent.filtered ? compose(parent.color_matrix, f->matrix()) : f->matrix();
    s.filtered = true;
    filter_form ff;
    ff.active = true;
    const auto& m = s.color_matrix;
    // Splits each row into a factor on its own channel, a share of grey and an offset, which
    // blending passes can draw. The grey share is the mean of the two other factors over their
    // luma weights. A greyscale red row (0.299, 0.587, 0.114) gives lum = (1 + 1) / 2 = 1 and mul
    // = 0.299 - 0.299 = 0. Other rows may only be approximated.
    for (int i = 0; i < 3; ++i) {
      float lum = 0;
      for (int j = 0; j < 3; ++j)
        if (j != i) lum += m[i * 5 + j] / LUMA[j];
      lum *= 0.5f;
      float mul = m[i * 5 + i] - lum * LUMA[i];
      float add = m[i * 5 + 4];
      if (add < 0) {
        // SDL's software renderer has no subtractive blending: a negative offset darkens by scaling.
        float k = std::max(0.0f, 1 + add);
        // An offset of -0.25 makes k = 0.75 and leaves nothing to add.
        mul *= k;
        lum *= k;
        add = 0;
      }
      ff.mul[i] = std::max(0.0f, mul);
      ff.lum[i] = std::max(0.0f, lum);
      ff.add[i] = add;
    }
    s.filter = ff;
  }
  states_.push_back(s);
  return true;
}

void render_support::pop_node() {
  // The root state from begin stays, so states_.back() remains valid after surplus pops.
  if (states_.size() > 1) states_.pop_back();
}

void render_support::push_clip(const rectangle& in_local) {
  rectangle screen = matrix().apply_bounds(in_local);
  // Each entry is already cut to the one beneath it, so pop_clip only has to apply the new top
  // again.
  if (!clips_.empty() && clips_.back()) screen = clips_.back()->intersection(screen);
  clips_.push_back(screen);
  apply_clip(screen);
}

void render_support::pop_clip() {
  if (clips_.empty()) return;
  clips_.pop_back();
  apply_clip(clips_.empty() ? std::nullopt : clips_.back());
}

bool render_support::clipped_out() const { return !clips_.empty() && clips_.back() && clips_.back()->empty(); }

void render_support::draw_quad(const texture* in_texture, const rectangle& in_local, const rectangle& in_src,
                               uint32_t in_rgb, bool in_smoothing) {
  if (in_local.width == 0 || in_local.height == 0) return;
  float r = ((in_rgb >> 16) & 0xFF) / 255.0f, g = ((in_rgb >> 8) & 0xFF) / 255.0f, b = (in_rgb & 0xFF) / 255.0f;
  rectangle dst = in_local;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  if (in_texture) {
    // An empty source would divide by zero in the scale below.
    if (in_src.width <= 0 || in_src.height <= 0) return;
    // The region's pixels sit inside the untrimmed frame at (-frame.x, -frame.y).
    const rectangle& reg = in_texture->region();
    rectangle content{0, 0, reg.width, reg.height};
    if (const auto& f = in_texture->frame()) {
      content.x = -f->x;
      content.y = -f->y;
    }
    rectangle vis = content.intersection(in_src);
    if (vis.empty()) return;
    // Only the visible part is drawn, so trimmed margins stay blank. A 20 x 10 region at (100, 50)
    // with frame offset (-4, -2), drawn from source 32 x 16 into 64 x 32 at the origin, has scale
    // 2: dst is (8, 4, 40, 20), u runs 100..120 and v 50..60.
    float sx = in_local.width / in_src.width, sy = in_local.height / in_src.height;
    dst = {in_local.x + (vis.x - in_src.x) * sx, in_local.y + (vis.y - in_src.y) * sy, vis.width * sx, vis.height * sy};
    u0 = reg.x + (vis.x - content.x);
    v0 = reg.y + (vis.y - content.y);
    u1 = u0 + vis.width;
    v1 = v0 + vis.height;
  }
  const matrix2d& m = matrix();
  float a = alpha();
  auto& sv = scratch_;
  sv.resize(4);
  // Corners go top left, top right, bottom left, bottom right; us, vs and the index list rely on
  // this order.
  point c[4] = {m.apply({dst.x, dst.y}), m.apply({dst.right(), dst.y}), m.apply({dst.x, dst.bottom()}),
                m.apply({dst.right(), dst.bottom()})};
  float us[4] = {u0, u1, u0, u1}, vs[4] = {v0, v0, v1, v1};
  for (int i = 0; i < 4; ++i) sv[i] = render_vertex{c[i].x, c[i].y, us[i], vs[i], r, g, b, a};
  static const int idx[6] = {0, 1, 2, 1, 3, 2};
  emit(in_texture, sv, idx, 6, in_smoothing);
}

void render_support::draw_mesh(const texture* in_texture, const render_vertex* in_vertices, int in_count,
                               const int* in_indices, int in_index_count, bool in_smoothing) {
  if (in_count <= 0 || in_index_count <= 0) return;
  const matrix2d& m = matrix();
  float a = alpha();
  float ox = 0, oy = 0;
  if (in_texture) {
    // Mesh coordinates are pixels within the region; this moves them into the whole texture's
    // pixels.
    ox = in_texture->region().x;
    oy = in_texture->region().y;
  }
  auto& sv = scratch_;
  sv.resize(in_count);
  for (int i = 0; i < in_count; ++i) {
    const render_vertex& v = in_vertices[i];
    point p = m.apply({v.x, v.y});
    sv[i] = render_vertex{p.x, p.y, v.u + ox, v.v + oy, v.r, v.g, v.b, v.a * a};
  }
  emit(in_texture, sv, in_indices, in_index_count, in_smoothing);
}

void render_support::emit(const texture* in_texture, std::vector<render_vertex>& in_screen, const int* in_indices,
                          int in_index_count, bool in_smoothing) {
  // Returning here leaves the counters alone. Past this point in_screen's coordinates are rescaled
  // in place, so the vertices must be filled afresh for each call.
  if (clipped_out()) return;
  const texture_data* d = nullptr;
  if (in_texture) {
    d = in_texture->data().get();
    if (!d || d->freed() || in_texture->is_disposed()) return;
    // Must come before the division by the texture size, as WHITE_CENTRE is in pixels.
    if (in_texture->is_placeholder()) {
      // Stand-ins drawn as plain geometry (meshes, particles) sample the sheet's white.
      for (auto& v : in_screen) v.u = v.v = placeholder_sheet::WHITE_CENTRE;
    }
    float iw = 1.0f / d->width(), ih = 1.0f / d->height();
    for (auto& v : in_screen) {
      v.u *= iw;
      v.v *= ih;
    }
  }
  const state& s = states_.back();
  int n = static_cast<int>(in_screen.size());
  // Counts one draw however many filter passes follow.
  ++draw_count_;
  vertex_count_ += n;
  if (!s.filter.active) {
    submit(d, texture_variant::normal, in_screen.data(), n, in_indices, in_index_count, s.mode, in_smoothing);
    return;
  }
  const filter_form& f = s.filter;
  // A copy, because the grey pass still needs the unfiltered vertex colours.
  std::vector<render_vertex> pass = in_screen;
  for (int i = 0; i < n; ++i) {
    pass[i].r = in_screen[i].r * f.mul[0];
    pass[i].g = in_screen[i].g * f.mul[1];
    pass[i].b = in_screen[i].b * f.mul[2];
  }
  submit(d, texture_variant::normal, pass.data(), n, in_indices, in_index_count, s.mode, in_smoothing);
  if (f.lum[0] > 0 || f.lum[1] > 0 || f.lum[2] > 0) {
    for (int i = 0; i < n; ++i) {
      const render_vertex& v = in_screen[i];
      // The tint's own luma scales the grey pass: pure red gives 0.299, so with lum 1 the pass is
      // drawn at 0.299.
      float l = v.r * LUMA[0] + v.g * LUMA[1] + v.b * LUMA[2];
      pass[i].r = std::min(1.0f, f.lum[0] * l);
      pass[i].g = std::min(1.0f, f.lum[1] * l);
      pass[i].b = std::min(1.0f, f.lum[2] * l);
    }
    submit(d, texture_variant::grey, pass.data(), n, in_indices, in_index_count, blend_mode::add, in_smoothing);
  }
  // The offset does not depend on the tint, so it replaces the vertex colours; the vertex alpha is
  // kept from the copy.
  if (f.add[0] > 0 || f.add[1] > 0 || f.add[2] > 0) {
    for (int i = 0; i < n; ++i) {
      pass[i].r = std::min(1.0f, f.add[0]);
      pass[i].g = std::min(1.0f, f.add[1]);
      pass[i].b = std::min(1.0f, f.add[2]);
    }
    submit(d, texture_variant::silhouette, pass.data(), n, in_indices, in_index_count, blend_mode::add, in_smoothing);
  }
}

}  // namespace vesk::platform
