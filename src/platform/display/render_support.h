#pragma once
// The drawing side of a render walk. Nodes push their matrix, alpha, blend mode, filter
// and clip, then ask for quads or meshes in their own space; this class transforms them
// to target pixels, applies alpha and the colour filter, and hands screen-space
// triangles to a backend (SDL renderer, or a counting null backend).
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/geometry.h"

namespace vesk::platform {

class texture;
class texture_data;
class color_matrix_filter;

// Position in the node's space (screen space once submitted), texture coordinates in
// the drawn texture's pixels (normalised to the root texture once submitted), colour 0..1.
struct render_vertex {
  float x = 0, y = 0;
  float u = 0, v = 0;
  float r = 1, g = 1, b = 1, a = 1;
};

class render_support {
 public:
  // Which form of a texture's pixels to sample: as is, turned to luminance, or a white
  // silhouette (alpha only) used to add a colour.
  enum class texture_variant { normal, grey, silhouette };

  render_support();
  virtual ~render_support();
  render_support(const render_support&) = delete;
  render_support& operator=(const render_support&) = delete;

  // Starts a walk with a base matrix (stage to target pixels).
  void begin(const matrix2d& in_base);
  void end();

  // Enters a node: its local matrix, alpha, blend mode (normal inherits) and filter.
  // False (and nothing pushed) when the result is fully transparent.
  bool push_node(const display_object& in_node);
  void pop_node();
  // Clip to a rectangle of the current node's space (axis-aligned bounds on screen).
  void push_clip(const rectangle& in_local);
  void pop_clip();
  // True when the current clip leaves nothing to draw.
  bool clipped_out() const;

  const matrix2d& matrix() const { return states_.back().matrix; }
  float alpha() const { return states_.back().alpha; }

  // A textured quad: in_local in the node's space, in_src in the texture's drawn pixels
  // (as given by texture::width/height; the trim frame is applied here). Null texture: flat.
  void draw_quad(const texture* in_texture, const rectangle& in_local, const rectangle& in_src, uint32_t in_rgb,
                 bool in_smoothing = true);
  // Triangles in the node's space; u/v in the texture's drawn pixels (no trim handling).
  void draw_mesh(const texture* in_texture, const render_vertex* in_vertices, int in_count, const int* in_indices,
                 int in_index_count, bool in_smoothing = true);

  int draw_count() const { return draw_count_; }
  int vertex_count() const { return vertex_count_; }

 protected:
  virtual void submit(const texture_data* in_data, texture_variant in_variant, const render_vertex* in_vertices,
                      int in_count, const int* in_indices, int in_index_count, blend_mode in_mode,
                      bool in_smoothing) = 0;
  // The clip in target pixels (none: no clip).
  virtual void apply_clip(const std::optional<rectangle>& in_clip) = 0;

 private:
  // The colour matrix reduced to what triangles with vertex colours can draw:
  // out = mul x pixel + lum x luminance(pixel) + add (three passes at most).
  struct filter_form {
    bool active = false;
    float mul[3] = {1, 1, 1};
    float lum[3] = {0, 0, 0};
    float add[3] = {0, 0, 0};
  };
  struct state {
    matrix2d matrix;
    float alpha = 1;
    blend_mode mode = blend_mode::normal;
    bool filtered = false;
    std::array<float, 20> color_matrix{};
    filter_form filter;
  };
  void emit(const texture* in_texture, std::vector<render_vertex>& in_screen, const int* in_indices, int in_index_count,
            bool in_smoothing);

  std::vector<state> states_;
  std::vector<std::optional<rectangle>> clips_;
  std::vector<render_vertex> scratch_;
  int draw_count_ = 0;
  int vertex_count_ = 0;
};

// Walks and transforms everything but draws nothing: logic-only runs and benchmarks.
class null_render_support final : public render_support {
 protected:
  void submit(const texture_data*, texture_variant, const render_vertex*, int, const int*, int, blend_mode,
              bool) override {}
  void apply_clip(const std::optional<rectangle>&) override {}
};

}  // namespace vesk::platform
