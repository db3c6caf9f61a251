#pragma once
// A picture to draw: either a root texture that owns decoded pixels, or a region of
// another texture (an atlas sub-texture) with an optional trim frame. Regions share the
// root's pixels; disposing a region never frees them. Root pixels stay on the CPU side
// and each renderer uploads them on first use (no mipmaps).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/geometry.h"

namespace vesk::platform {

class texture_data;

class texture {
 public:
  // Null when the file cannot be read or decoded (PNG, JPEG).
  static std::shared_ptr<texture> from_file(const std::string& in_path);
  // Encoded picture bytes (PNG, JPEG); null when they do not decode.
  static std::shared_ptr<texture> from_bytes(const void* in_data, std::size_t in_size);
  static std::shared_ptr<texture> from_bytes(const std::vector<uint8_t>& in_bytes) {
    return from_bytes(in_bytes.data(), in_bytes.size());
  }
  // Pixels 0xRRGGBBAA, row by row.
  static std::shared_ptr<texture> from_pixels(int in_width, int in_height, const std::vector<uint32_t>& in_rgba);
  // A picture compiled into the program ("bg_white"); null for an unknown name.
  static std::shared_ptr<texture> from_embedded(const std::string& in_name);
  // A region of in_parent (coordinates in in_parent's pixels). in_frame places the region
  // inside a larger untrimmed picture: frame x/y are negative offsets, as in atlases.
  static std::shared_ptr<texture> from_region(const std::shared_ptr<texture>& in_parent, rectangle in_region,
                                              std::optional<rectangle> in_frame = std::nullopt);
  // A stand-in for a missing picture of in_width x in_height: it shares in_sheet's pixels
  // (never frees them) and is drawn by the placeholder painter, not sampled.
  static std::shared_ptr<texture> placeholder_of(const std::shared_ptr<texture>& in_sheet, float in_width,
                                                 float in_height, std::string in_name);

  ~texture();
  texture(const texture&) = delete;
  texture& operator=(const texture&) = delete;

  // Size as drawn: the frame's size when trimmed, else the region's.
  float width() const;
  float height() const;
  // The region in the root texture's pixels.
  const rectangle& region() const { return region_; }
  const std::optional<rectangle>& frame() const { return frame_; }
  // Pixel size of the root texture.
  int root_width() const;
  int root_height() const;
  bool is_region() const { return is_region_; }
  const std::shared_ptr<texture_data>& data() const { return data_; }

  // A debug label (file or region name).
  const std::string& name() const { return name_; }
  void set_name(std::string in_name) { name_ = std::move(in_name); }
  bool is_placeholder() const { return placeholder_; }
  void set_placeholder(bool in_v) { placeholder_ = in_v; }
  // Sides of the whole stand-in that this piece of it touches (a region cut from a
  // placeholder keeps only the outer sides it reaches), so that a sliced stand-in draws
  // one border round the whole.
  enum side : uint8_t { side_left = 1, side_top = 2, side_right = 4, side_bottom = 8, side_all = 15 };
  uint8_t placeholder_sides() const { return placeholder_sides_; }
  // The pressed face of a stand-in button.
  bool is_placeholder_pressed() const { return placeholder_pressed_; }
  void set_placeholder_pressed(bool in_v) { placeholder_pressed_ = in_v; }

  // Root: frees the pixels (every region then draws nothing). Region: drops only itself.
  // A placeholder is shared by every holder of its name and is never disposed.
  void dispose();
  bool is_disposed() const;

  // Colour 0xRRGGBBAA of a pixel of the drawn picture (trim area is transparent); 0 outside.
  uint32_t pixel_at(int in_x, int in_y) const;

 private:
  struct tag {};

 public:
  // Use the factories; the tag keeps construction inside them.
  explicit texture(tag) {}

 private:
  static std::shared_ptr<texture> from_data(std::shared_ptr<texture_data> in_data, std::string in_name);
  std::shared_ptr<texture_data> data_;
  rectangle region_;
  std::optional<rectangle> frame_;
  std::string name_;
  bool is_region_ = false;
  bool placeholder_ = false;
  bool placeholder_pressed_ = false;
  uint8_t placeholder_sides_ = side_all;
  bool disposed_ = false;
};

}  // namespace vesk::platform
