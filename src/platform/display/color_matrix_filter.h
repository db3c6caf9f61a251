#pragma once
// A 4x5 colour matrix applied to a node and its subtree: identity, tint toward a colour,
// brightness and grey, concatenated in the order they are asked. A node holds one
// (shared_ptr); the renderer keeps the reduced form it draws with and refreshes it when
// the version changes.
#include <array>
#include <cstdint>

namespace vesk::platform {

class color_matrix_filter {
 public:
  color_matrix_filter() { reset(); }

  // Back to identity.
  void reset();
  // Moves every colour toward in_rgb (0xRRGGBB) by in_strength 0..1.
  void tint(uint32_t in_rgb, float in_strength = 1.0f);
  // Adds in_value -1..1 to red, green and blue.
  void adjust_brightness(float in_value);
  // Turns the colours into their luminance.
  void grey();

  // Row-major, rows R G B A, columns R G B A offset (offset in 0..1 units).
  const std::array<float, 20>& matrix() const { return m_; }
  void set_matrix(const std::array<float, 20>& in_m);
  bool is_identity() const;
  // Bumped on every change.
  uint64_t version() const { return version_; }
  // Colour of one pixel through the matrix, channels 0..1 (for tests and CPU paths).
  std::array<float, 4> apply(const std::array<float, 4>& in_rgba) const;

 private:
  void concat(const std::array<float, 20>& in_m);
  std::array<float, 20> m_{};
  uint64_t version_ = 0;
};

}  // namespace vesk::platform
