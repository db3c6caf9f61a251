/*
 * Builds up one colour matrix from successive operations, each expressed as a small matrix handed
 * to concat. Every change raises the version, even one that leaves the values equal, so a cached
 * form can be checked by comparing versions.
 */
#include "platform/display/color_matrix_filter.h"

#include <cmath>

namespace vesk::platform {

namespace {
constexpr float LUMA_R = 0.299f;
constexpr float LUMA_G = 0.587f;
constexpr float LUMA_B = 0.114f;
constexpr std::array<float, 20> IDENTITY = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
}  // namespace

void color_matrix_filter::reset() {
  m_ = IDENTITY;
  ++version_;
}

void color_matrix_filter::set_matrix(const std::array<float, 20>& in_m) {
  m_ = in_m;
  ++version_;
}

bool color_matrix_filter::is_identity() const {
  // The tolerance absorbs rounding left by operations that cancel out, such as brightness up and
  // down again.
  for (int i = 0; i < 20; ++i)
    if (std::fabs(m_[i] - IDENTITY[i]) > 1e-6f) return false;
  return true;
}

void color_matrix_filter::concat(const std::array<float, 20>& in_m) {
  // The new matrix applies after the current one: result = in_m x m_ (5x5, last row 0 0 0 0 1).
  std::array<float, 20> out{};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 5; ++c) {
      float v = 0;
      for (int k = 0; k < 4; ++k) v += in_m[r * 5 + k] * m_[k * 5 + c];
      // The implied last row adds the new offset only in this column. With brightness 0.2 followed
      // by grey, the offset stays 0.2, because the luminance weights sum to 1.
      if (c == 4) v += in_m[r * 5 + 4];
      out[r * 5 + c] = v;
    }
  }
  m_ = out;
  ++version_;
}

void color_matrix_filter::tint(uint32_t in_rgb, float in_strength) {
  float s = std::fmin(1.0f, std::fmax(0.0f, in_strength));
  float r = ((in_rgb >> 16) & 0xFF) / 255.0f, g = ((in_rgb >> 8) & 0xFF) / 255.0f, b = (in_rgb & 0xFF) / 255.0f;
  float q = 1 - s;
  float ra = s * r, ga = s * g, ba = s * b;
  // Keeps the shading: a full tint is the colour times the pixel's luminance.
  concat({q + ra * LUMA_R,
          ra * LUMA_G,
          ra * LUMA_B,
          0,
          0,  //
          ga * LUMA_R,
          q + ga * LUMA_G,
          ga * LUMA_B,
          0,
          0,  //
          ba * LUMA_R,
          ba * LUMA_G,
          q + ba * LUMA_B,
          0,
          0,  //
          0,
          0,
          0,
          1,
          0});
}

void color_matrix_filter::adjust_brightness(float in_value) {
  float v = std::fmin(1.0f, std::fmax(-1.0f, in_value));
  concat({1, 0, 0, 0, v, 0, 1, 0, 0, v, 0, 0, 1, 0, v, 0, 0, 0, 1, 0});
}

void color_matrix_filter::grey() {
  concat({LUMA_R, LUMA_G, LUMA_B, 0, 0, LUMA_R, LUMA_G, LUMA_B, 0, 0, LUMA_R, LUMA_G, LUMA_B, 0, 0, 0, 0, 0, 1, 0});
}

std::array<float, 4> color_matrix_filter::apply(const std::array<float, 4>& in_rgba) const {
  std::array<float, 4> out{};
  for (int r = 0; r < 4; ++r) {
    float v = m_[r * 5 + 4];
    for (int k = 0; k < 4; ++k) v += m_[r * 5 + k] * in_rgba[k];
    // Clamping happens only here, so intermediate offsets may leave 0..1: brightness 0.8 twice and
    // then -0.8 still nets 0.8.
    out[r] = std::fmin(1.0f, std::fmax(0.0f, v));
  }
  return out;
}

}  // namespace vesk::platform
