#pragma once
// The one picture every stand-in for missing art is drawn from: a white block for flat
// shapes, a smooth disc for badges and heads, and the printable ASCII glyphs of a small
// label font. Built on first use and kept for the life of the process, so that drawing
// a thousand different missing names makes no new texture. Marks on badges and icon
// buttons use a larger set of capitals and digits.
#include <array>
#include <memory>
#include <string>

#include "platform/display/geometry.h"

namespace vesk::platform {

class texture;

class placeholder_sheet {
 public:
  // Where flat stand-ins sample (a pixel in the middle of the white block).
  static constexpr float WHITE_CENTRE = 4;

  static placeholder_sheet& getInstance();

  const std::shared_ptr<texture>& sheet() { return build().sheet_; }
  // Regions of the sheet: the white block and the disc (both white, tinted when drawn).
  const std::shared_ptr<texture>& white() { return build().white_; }
  const std::shared_ptr<texture>& disc() { return build().disc_; }

  struct glyph {
    rectangle src;  // in the sheet's pixels; empty for a space
    float advance = 0;
  };
  // Null for a character the sheet lacks (not printable ASCII, or no font; the mark set
  // holds only capitals and digits).
  const glyph* find(char in_c, bool in_mark = false);
  // Height of a line and width of in_text, in pixels.
  float line_height(bool in_mark = false) { return in_mark ? build().marks_.line_height : build().labels_.line_height; }
  float text_width(const std::string& in_text, bool in_mark = false);

 private:
  placeholder_sheet() = default;
  placeholder_sheet& build();

  struct glyph_set {
    std::array<glyph, 95> glyphs{};
    std::array<bool, 95> has{};
    float line_height = 0;
  };
  bool built_ = false;
  std::shared_ptr<texture> sheet_, white_, disc_;
  glyph_set labels_, marks_;
};

}  // namespace vesk::platform
