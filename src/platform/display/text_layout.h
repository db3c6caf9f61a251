#pragma once
// Internal to the display library: the markup reader and line breaker behind text
// fields, independent of how glyphs are measured or drawn.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vesk::platform::text_layout {

struct styled_char {
  uint32_t code;   // Unicode code point; '\n' for a line break
  uint32_t color;  // 0xRRGGBB
};

// Decodes UTF-8 (bad bytes become U+FFFD) and the <font color='#RRGGBB'> subset, <br>,
// and the entities &lt; &gt; &amp; &quot; &apos;. Unknown tags are kept as text.
std::vector<styled_char> parse_markup(const std::string& in_text, uint32_t in_color);

// Plain UTF-8 to code points (no markup).
std::vector<uint32_t> decode_utf8(const std::string& in_text);

std::string to_utf8(const std::vector<styled_char>& in_chars, std::size_t in_from, std::size_t in_to);

struct segment {
  std::string text;
  uint32_t color;
  float x;  // from the line's start
};
struct line {
  std::vector<segment> segments;
  float width = 0;
};

// Breaks into lines no wider than in_max_width (<= 0: only at line breaks). Words wrap
// at spaces; a word wider than the line is cut between characters.
// in_measure gives the advance of a run of characters.
std::vector<line> break_lines(
    const std::vector<styled_char>& in_chars, float in_max_width,
    const std::function<float(const std::vector<styled_char>&, std::size_t, std::size_t)>& in_measure);

}  // namespace vesk::platform::text_layout
