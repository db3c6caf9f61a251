/*
 * Paints one white sheet in memory, then turns it into a texture with regions for the block and
 * the disc. Lookups go through build(), which does the work once. There pack fills the two glyph
 * sets with source rectangles and advances, which find and text_width read afterwards.
 */
#include "platform/display/placeholder_sheet.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display/font_cache.h"
#include "platform/display/font_registry.h"
#include "platform/display/texture.h"

namespace vesk::platform {

namespace {
constexpr int kWidth = 256, kHeight = 192;
// Labels are packed left of column 192, so they cannot run into the disc at columns 192..255.
constexpr int kDiscX = 192, kDiscSize = 64;
constexpr int kGlyphTop = 8;
constexpr int kLabelFontSize = 10;
constexpr int kMarkFontSize = 16;
}  // namespace

placeholder_sheet& placeholder_sheet::getInstance() {
  static placeholder_sheet s;
  return s;
}

const placeholder_sheet::glyph* placeholder_sheet::find(char in_c, bool in_mark) {
  const glyph_set& set = in_mark ? build().marks_ : build().labels_;
  // The unsigned cast turns bytes above 127 into indices past the 95 slots, not negative ones; 'A'
  // is 65 - 32 = 33.
  int i = static_cast<unsigned char>(in_c) - 32;
  if (i < 0 || i >= static_cast<int>(set.glyphs.size()) || !set.has[i]) return nullptr;
  return &set.glyphs[i];
}

float placeholder_sheet::text_width(const std::string& in_text, bool in_mark) {
  float w = 0;
  for (char c : in_text)
    if (const glyph* g = find(c, in_mark)) w += g->advance;
  return w;
}

namespace {
using pixels = std::vector<uint32_t>;

void put(pixels& io_px, int in_x, int in_y, uint32_t in_alpha) {
  // Replaces the pixel without blending: always white, with only the alpha varying in the low
  // byte.
  io_px[static_cast<std::size_t>(in_y) * kWidth + in_x] = 0xFFFFFF00u | in_alpha;
}

// Renders the characters of in_chars with in_font into rows of io_px from in_top, no
// wider than in_right, and records where each went. Answers the first free row.
template <class Set>
int pack(pixels& io_px, TTF_Font* in_font, const std::string& in_chars, int in_top, int in_right, Set& out_set) {
  // Without a font the set stays empty, so find answers null and texts measure 0.
  if (!in_font) return in_top;
  const int lh = TTF_FontHeight(in_font);
  out_set.line_height = static_cast<float>(lh);
  int x = 0, y = in_top;
  for (char ch : in_chars) {
    const int c = static_cast<unsigned char>(ch);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics(in_font, static_cast<Uint16>(c), &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
    auto& g = out_set.glyphs[c - 32];
    g.advance = static_cast<float>(advance);
    if (c == ' ') {
      out_set.has[c - 32] = true;
      continue;
    }
    SDL_Surface* s = TTF_RenderGlyph_Blended(in_font, static_cast<Uint16>(c), SDL_Color{255, 255, 255, 255});
    SDL_Surface* conv = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA8888, 0) : nullptr;
    if (s) SDL_FreeSurface(s);
    if (!conv) continue;
    const int w = std::min(conv->w, in_right), h = std::min(conv->h, lh);
    // One free pixel is left between glyphs and between rows, so that smoothed sampling at a
    // glyph's edge does not pick up its neighbour.
    if (x + w + 1 > in_right) {
      x = 0;
      y += lh + 1;
    }
    // A glyph that would pass the last row is not marked in has, so find answers null for it
    // although its advance is set.
    if (y + h <= kHeight) {
      for (int gy = 0; gy < h; ++gy) {
        // Rows step by pitch, which counts bytes and may be more than four times the width.
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(conv->pixels) + gy * conv->pitch);
        for (int gx = 0; gx < w; ++gx)
          if (uint32_t a = row[gx] & 0xFF) put(io_px, x + gx, y + gy, a);
      }
      g.src = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
      out_set.has[c - 32] = true;
      x += w + 1;
    }
    SDL_FreeSurface(conv);
  }
  return y + lh + 1;
}
}  // namespace

placeholder_sheet& placeholder_sheet::build() {
  if (built_) return *this;
  // Set before the work, so a failed build is not tried again: the sheet and its regions then stay
  // null.
  built_ = true;
  pixels px(static_cast<std::size_t>(kWidth) * kHeight, 0x00000000u);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) put(px, x, y, 0xFF);
  // The disc's edge is smoothed over one pixel.
  const float r = kDiscSize / 2.0f - 1;
  for (int y = 0; y < kDiscSize; ++y)
    for (int x = 0; x < kDiscSize; ++x) {
      float d = std::hypot(x + 0.5f - kDiscSize / 2.0f, y + 0.5f - kDiscSize / 2.0f);
      // r is 31, so alpha is full up to d = 30.5, half at 31 and 0 from 31.5, within the 32-pixel
      // half width.
      float a = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
      if (a > 0) put(px, kDiscX + x, y, static_cast<uint32_t>(std::lround(a * 255)));
    }
  const std::string path = font_registry::getInstance().resolve_outline_font("");
  std::string printable;
  for (int c = 32; c < 127; ++c) printable.push_back(static_cast<char>(c));
  int below = pack(px, font_cache::getInstance().get(path, kLabelFontSize), printable, kGlyphTop, kDiscX, labels_);
  // Marks use the full width, so they must start below both the labels and the disc, at row 65 or
  // lower.
  pack(px, font_cache::getInstance().get(path, kMarkFontSize), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789",
       std::max(below, kDiscSize + 1), kWidth, marks_);
  sheet_ = texture::from_pixels(kWidth, kHeight, px);
  if (sheet_) {
    sheet_->set_name("placeholder sheet");
    white_ = texture::from_region(sheet_, {0, 0, 8, 8});
    disc_ = texture::from_region(sheet_, {static_cast<float>(kDiscX), 0, kDiscSize, kDiscSize});
  }
  return *this;
}

}  // namespace vesk::platform
