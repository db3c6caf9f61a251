/*
 * Turns marked-up UTF-8 into coloured code points and breaks them into lines of coloured segments.
 * parse_markup yields one styled_char per visible character or line break, with the colour taken
 * from a stack of open font tags. break_lines works on indexes into that vector: it first collects
 * a character range for each line, then splits each range where the colour changes and converts
 * the pieces back to UTF-8. Widths come only from the caller's in_measure, so nothing here depends
 * on a font.
 */
#include "platform/display/text_layout.h"

#include <cctype>
#include <cstdlib>

namespace vesk::platform::text_layout {

namespace {
// One code point from in_s at io_i (advanced); malformed bytes give U+FFFD.
uint32_t decode(const std::string& in_s, std::size_t& io_i) {
  // io_i must be inside the string. Each path moves it on by at least one byte, which is what ends
  // the callers' loops.
  auto b = static_cast<unsigned char>(in_s[io_i]);
  int extra = 0;
  uint32_t cp;
  if (b < 0x80) {
    ++io_i;
    return b;
  } else if ((b & 0xE0) == 0xC0) {
    cp = b & 0x1F;
    extra = 1;
  } else if ((b & 0xF0) == 0xE0) {
    cp = b & 0x0F;
    extra = 2;
  } else if ((b & 0xF8) == 0xF0) {
    cp = b & 0x07;
    extra = 3;
  } else {
    ++io_i;
    return 0xFFFD;
  }
  if (io_i + extra >= in_s.size()) {
    io_i = in_s.size();
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    auto c = static_cast<unsigned char>(in_s[io_i + k]);
    if ((c & 0xC0) != 0x80) {
      // Resumes at the byte that broke the sequence, so a valid character starting there is still
      // read.
      io_i += k;
      return 0xFFFD;
    }
    // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    cp = (cp << 6) | (c & 0x3F);
  }
  io_i += extra + 1;
  return cp > 0x10FFFF ? 0xFFFD : cp;
}

// The reverse of decode: 0x20AC is written as E2 82 AC. Code points up to 0x10FFFF fit the
// four-byte form.
void encode(uint32_t in_cp, std::string& out) {
  if (in_cp < 0x80) {
    out += static_cast<char>(in_cp);
  } else if (in_cp < 0x800) {
    out += static_cast<char>(0xC0 | (in_cp >> 6));
    out += static_cast<char>(0x80 | (in_cp & 0x3F));
  } else if (in_cp < 0x10000) {
    out += static_cast<char>(0xE0 | (in_cp >> 12));
    out += static_cast<char>(0x80 | ((in_cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (in_cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (in_cp >> 18));
    out += static_cast<char>(0x80 | ((in_cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((in_cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (in_cp & 0x3F));
  }
}

std::string lower(std::string in_s) {
  for (auto& c : in_s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return in_s;
}

// The colour of a <font ...> tag's color attribute, or -1 when it has none.
long font_tag_color(const std::string& in_tag) {
  std::string t = lower(in_tag);
  auto p = t.find("color");
  if (p == std::string::npos) return -1;
  p = t.find('#', p);
  if (p == std::string::npos) return -1;
  std::string hex;
  for (std::size_t i = p + 1; i < t.size() && std::isxdigit(static_cast<unsigned char>(t[i])) && hex.size() < 6; ++i)
    hex += t[i];
  // Short forms such as "#abc" count as no colour. The result is -1 rather than 0 because 0 is a
  // valid colour, black.
  if (hex.size() != 6) return -1;
  return std::strtol(hex.c_str(), nullptr, 16);
}
}  // namespace

std::vector<styled_char> parse_markup(const std::string& in_text, uint32_t in_color) {
  std::vector<styled_char> out;
  // The base colour stays at the bottom and is never popped, so back() is valid even after surplus
  // closing tags.
  std::vector<uint32_t> colors{in_color};
  std::size_t i = 0;
  while (i < in_text.size()) {
    char c = in_text[i];
    if (c == '<') {
      auto close = in_text.find('>', i);
      if (close != std::string::npos) {
        std::string tag = lower(in_text.substr(i + 1, close - i - 1));
        bool handled = true;
        if (tag.rfind("font", 0) == 0) {
          long col = font_tag_color(tag);
          // A font tag without a usable colour repeats the current one, so that its closing tag
          // pops its own entry and not the enclosing tag's.
          colors.push_back(col >= 0 ? static_cast<uint32_t>(col) : colors.back());
        } else if (tag == "/font") {
          if (colors.size() > 1) colors.pop_back();
        } else if (tag == "br" || tag == "br/" || tag == "br /") {
          out.push_back({'\n', colors.back()});
        } else {
          // For an unknown tag only the "<" is taken as a character below; the rest of the tag is
          // then read as ordinary text.
          handled = false;
        }
        if (handled) {
          i = close + 1;
          continue;
        }
      }
    } else if (c == '&') {
      static const std::pair<const char*, uint32_t> entities[] = {
          {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
      bool matched = false;
      for (auto& [name, code] : entities) {
        std::size_t n = std::char_traits<char>::length(name);
        if (in_text.compare(i, n, name) == 0) {
          out.push_back({code, colors.back()});
          // Skips the whole entity, so its result is not read again: "&amp;lt;" gives the text
          // "&lt;", not "<".
          i += n;
          matched = true;
          break;
        }
      }
      if (matched) continue;
    } else if (c == '\r') {
      // "\r\n" and a lone "\r" are both one break.
      out.push_back({'\n', colors.back()});
      i += (i + 1 < in_text.size() && in_text[i + 1] == '\n') ? 2 : 1;
      continue;
    }
    uint32_t cp = decode(in_text, i);
    out.push_back({cp, colors.back()});
  }
  return out;
}

std::vector<uint32_t> decode_utf8(const std::string& in_text) {
  std::vector<uint32_t> out;
  std::size_t i = 0;
  while (i < in_text.size()) out.push_back(decode(in_text, i));
  return out;
}

std::string to_utf8(const std::vector<styled_char>& in_chars, std::size_t in_from, std::size_t in_to) {
  std::string s;
  for (std::size_t i = in_from; i < in_to && i < in_chars.size(); ++i) encode(in_chars[i].code, s);
  return s;
}

std::vector<line> break_lines(
    const std::vector<styled_char>& in_chars, float in_max_width,
    const std::function<float(const std::vector<styled_char>&, std::size_t, std::size_t)>& in_measure) {
  // First find the character ranges of each line, then cut them into colour segments.
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  std::size_t n = in_chars.size();
  std::size_t para = 0;
  auto is_space = [&](std::size_t k) { return in_chars[k].code == ' ' || in_chars[k].code == '\t'; };
  // Runs up to and including n so that empty text gives one empty line and a final '\n' adds
  // another: "a\n" makes two lines.
  while (para <= n) {
    std::size_t end = para;
    while (end < n && in_chars[end].code != '\n') ++end;
    // Lay out the paragraph [para, end).
    std::size_t start = para;
    if (in_max_width <= 0 || start == end) {
      ranges.push_back({start, end});
    } else {
      while (start < end) {
        std::size_t line_end = start;  // exclusive end of what fits so far
        std::size_t k = start;
        while (k < end) {
          // The next word with its trailing spaces.
          std::size_t w_end = k;
          while (w_end < end && !is_space(w_end)) ++w_end;
          std::size_t s_end = w_end;
          while (s_end < end && is_space(s_end)) ++s_end;
          // Measures from the line's start and leaves out the spaces after the word. At one unit
          // per character and a width of 5, "ab cd ef" fits "ab cd" exactly, and "ef" starts the
          // next line.
          if (in_measure(in_chars, start, w_end) <= in_max_width) {
            line_end = s_end;
            k = s_end;
            continue;
          }
          if (line_end == start) {
            // A word wider than the line: cut it between characters (at least one).
            std::size_t cut = k + 1;
            while (cut < w_end && in_measure(in_chars, start, cut + 1) <= in_max_width) ++cut;
            // Taking at least one character keeps the loop moving even when a single one is too
            // wide. At width 3, "abcdefg" is cut into "abc", "def" and "g".
            line_end = cut;
          }
          break;
        }
        if (line_end == start) line_end = end;
        // Trailing spaces do not count toward the line.
        std::size_t vis_end = line_end;
        while (vis_end > start && is_space(vis_end - 1)) --vis_end;
        ranges.push_back({start, vis_end});
        // Continues after the trimmed spaces, so a wrapped line does not begin with them.
        start = line_end;
      }
    }
    para = end + 1;
  }
  std::vector<line> lines;
  for (auto [a, b] : ranges) {
    line ln;
    std::size_t s = a;
    while (s < b) {
      std::size_t e = s;
      while (e < b && in_chars[e].color == in_chars[s].color) ++e;
      // x is the measured width of all that precedes the segment in its line: "ab" in red and "cd"
      // in blue, at one unit each, start at 0 and 2.
      ln.segments.push_back({to_utf8(in_chars, s, e), in_chars[s].color, s == a ? 0 : in_measure(in_chars, a, s)});
      s = e;
    }
    ln.width = a < b ? in_measure(in_chars, a, b) : 0;
    lines.push_back(std::move(ln));
  }
  return lines;
}

}  // namespace vesk::platform::text_layout
