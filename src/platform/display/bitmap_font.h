#pragma once
// A bitmap font from a BMFont XML description and its picture (a texture or an atlas
// region): glyph regions, offsets, advances, kerning, line height and base line.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/display/geometry.h"

namespace vesk::platform {

class texture;

class bitmap_font {
 public:
  struct glyph {
    std::shared_ptr<texture> tex;  // null for a glyph with no picture (space)
    float x_offset = 0;
    float y_offset = 0;
    float x_advance = 0;
  };

  // Null (and a trace) when in_xml is not a BMFont description.
  static std::shared_ptr<bitmap_font> from_xml(std::string_view in_xml, std::shared_ptr<texture> in_texture);

  const std::string& face() const { return face_; }
  float size() const { return size_; }
  float line_height() const { return line_height_; }
  float base() const { return base_; }
  // Null for a code point the font does not have.
  const glyph* get_glyph(uint32_t in_code) const;
  float kerning(uint32_t in_first, uint32_t in_second) const;
  int num_glyphs() const { return static_cast<int>(glyphs_.size()); }
  const std::shared_ptr<texture>& font_texture() const { return texture_; }

 private:
  struct tag {};

 public:
  explicit bitmap_font(tag) {}

 private:
  std::string face_;
  float size_ = 0;
  float line_height_ = 0;
  float base_ = 0;
  std::shared_ptr<texture> texture_;
  std::map<uint32_t, glyph> glyphs_;
  std::map<std::pair<uint32_t, uint32_t>, float> kernings_;
};

}  // namespace vesk::platform
