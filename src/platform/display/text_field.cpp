#include "platform/display/text_field.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/display/bitmap_font.h"
#include "platform/display/font_cache.h"
#include "platform/display/font_registry.h"
#include "platform/display/render_support.h"
#include "platform/display/text_layout.h"
#include "platform/display/texture.h"

namespace vesk::platform {

namespace tl = text_layout;

struct text_field::cache {
  bool valid = false;
  float used_size = 0;
  rectangle text_bounds;
  // Outline fonts: the laid-out lines in the box's own units, each at its left edge...
  std::string ttf_path;
  std::vector<text_layout::line> lines;
  std::vector<float> line_x;
  float line_h = 0;
  float line_step = 0;  // from one line's top to the next one's
  float y0 = 0;
  float content_w = 0;
  float content_h = 0;
  // ...and the box rasterised at the scale it is drawn at (raster_scale screen pixels to
  // one unit of the box), again only when that scale changes.
  std::shared_ptr<texture> raster;
  float raster_scale = 0;
  // Bitmap fonts: glyph quads, drawn from the font's texture.
  struct glyph_quad {
    std::shared_ptr<texture> tex;
    rectangle dst;
    uint32_t rgb;
  };
  std::vector<glyph_quad> glyphs;
};

namespace {
constexpr int MAX_RASTER = 4096;
// The least step between lines under a negative leading, in font sizes.
constexpr float MIN_LINE_STEP = 1.1f;

// Straight-alpha "over" of one RGBA8888 pixel onto another.
uint32_t over(uint32_t in_dst, uint32_t in_src) {
  float sa = (in_src & 0xFF) / 255.0f;
  if (sa <= 0) return in_dst;
  float da = (in_dst & 0xFF) / 255.0f;
  float oa = sa + da * (1 - sa);
  auto ch = [&](int shift) {
    float s = ((in_src >> shift) & 0xFF), d = ((in_dst >> shift) & 0xFF);
    return static_cast<uint32_t>(std::clamp((s * sa + d * da * (1 - sa)) / oa + 0.5f, 0.0f, 255.0f));
  };
  return (ch(24) << 24) | (ch(16) << 16) | (ch(8) << 8) | static_cast<uint32_t>(oa * 255 + 0.5f);
}

void composite(std::vector<uint32_t>& io_px, int in_w, int in_h, SDL_Surface* in_src, int in_x, int in_y) {
  if (!in_src) return;
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(in_src, SDL_PIXELFORMAT_RGBA8888, 0);
  if (!conv) return;
  for (int y = 0; y < conv->h; ++y) {
    int ty = in_y + y;
    if (ty < 0 || ty >= in_h) continue;
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch);
    for (int x = 0; x < conv->w; ++x) {
      int tx = in_x + x;
      if (tx < 0 || tx >= in_w) continue;
      uint32_t& d = io_px[static_cast<std::size_t>(ty) * in_w + tx];
      d = over(d, row[x]);
    }
  }
  SDL_FreeSurface(conv);
}

SDL_Color sdl_color(uint32_t in_rgb) {
  return SDL_Color{static_cast<Uint8>(in_rgb >> 16), static_cast<Uint8>(in_rgb >> 8), static_cast<Uint8>(in_rgb), 255};
}
}  // namespace

text_field::text_field(float in_width, float in_height, std::string in_text, std::string in_font, float in_size,
                       uint32_t in_rgb)
    : text_(std::move(in_text)),
      font_(std::move(in_font)),
      size_(in_size),
      color_(in_rgb & 0xFFFFFF),
      box_width_(in_width),
      box_height_(in_height),
      cache_(std::make_unique<cache>()) {}

text_field::~text_field() = default;

std::shared_ptr<text_field> text_field::create(float in_width, float in_height, std::string in_text,
                                               std::string in_font, float in_size, uint32_t in_rgb) {
  return make_node<text_field>(in_width, in_height, std::move(in_text), std::move(in_font), in_size, in_rgb);
}

void text_field::invalidate() {
  if (cache_) cache_->valid = false;
}

void text_field::set_text(std::string in_text) {
  if (in_text == text_) return;
  text_ = std::move(in_text);
  invalidate();
}
void text_field::set_font_name(std::string in_font) {
  if (in_font == font_) return;
  font_ = std::move(in_font);
  invalidate();
}
void text_field::set_font_size(float in_size) {
  if (in_size == size_) return;
  size_ = in_size;
  invalidate();
}
void text_field::set_color(uint32_t in_rgb) {
  if ((in_rgb & 0xFFFFFF) == color_) return;
  color_ = in_rgb & 0xFFFFFF;
  invalidate();
}
void text_field::set_halign(h_align in_a) {
  if (in_a == halign_) return;
  halign_ = in_a;
  invalidate();
}
void text_field::set_valign(v_align in_a) {
  if (in_a == valign_) return;
  valign_ = in_a;
  invalidate();
}
void text_field::set_leading(float in_v) {
  if (in_v == leading_) return;
  leading_ = in_v;
  invalidate();
}
void text_field::set_bold(bool in_v) {
  if (in_v == bold_) return;
  bold_ = in_v;
  invalidate();
}
void text_field::set_auto_scale(bool in_v) {
  if (in_v == auto_scale_) return;
  auto_scale_ = in_v;
  invalidate();
}
void text_field::set_outline(float in_width, uint32_t in_rgb) {
  in_width = std::max(0.0f, in_width);
  if (in_width == outline_width_ && (in_rgb & 0xFFFFFF) == outline_color_) return;
  outline_width_ = in_width;
  outline_color_ = in_rgb & 0xFFFFFF;
  invalidate();
}
void text_field::set_box(float in_width, float in_height) {
  if (in_width == box_width_ && in_height == box_height_) return;
  box_width_ = in_width;
  box_height_ = in_height;
  invalidate();
}

std::string text_field::strip_markup(const std::string& in_text) {
  auto chars = tl::parse_markup(in_text, 0);
  return tl::to_utf8(chars, 0, chars.size());
}

rectangle text_field::text_bounds() {
  ensure_layout();
  return cache_->text_bounds;
}

float text_field::used_font_size() {
  ensure_layout();
  return cache_->used_size;
}

void text_field::ensure_layout() {
  if (!cache_) cache_ = std::make_unique<cache>();
  cache& c = *cache_;
  if (c.valid) return;
  c = cache{};
  c.valid = true;
  ++layout_count_;
  auto chars = tl::parse_markup(text_, color_);
  float bw = box_width_, bh = box_height_;
  float pad = outline_width_;
  float wrap = bw > 0 ? std::max(1.0f, bw - 2 * pad) : 0;

  auto bmp = font_registry::getInstance().get_bitmap_font(font_);
  float size = std::max(1.0f, size_);
  std::vector<tl::line> lines;
  float line_h = 0;
  TTF_Font* ttf = nullptr;
  std::string ttf_path;
  if (!bmp) ttf_path = font_registry::getInstance().resolve_outline_font(font_);

  auto lay = [&](float in_size) {
    if (bmp) {
      float k = in_size / bmp->size();
      line_h = bmp->line_height() * k;
      auto measure = [&](const std::vector<tl::styled_char>& in_c, std::size_t in_a, std::size_t in_b) {
        float w = 0;
        for (std::size_t i = in_a; i < in_b; ++i) {
          const auto* g = bmp->get_glyph(in_c[i].code);
          if (g) w += g->x_advance * k;
          if (i + 1 < in_b) w += bmp->kerning(in_c[i].code, in_c[i + 1].code) * k;
        }
        return w;
      };
      lines = tl::break_lines(chars, wrap, measure);
    } else {
      ttf = font_cache::getInstance().get(ttf_path, static_cast<int>(std::lround(in_size)));
      if (!ttf) {
        lines.clear();
        line_h = in_size;
        return;
      }
      TTF_SetFontStyle(ttf, bold_ ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
      line_h = static_cast<float>(TTF_FontLineSkip(ttf));
      auto measure = [&](const std::vector<tl::styled_char>& in_c, std::size_t in_a, std::size_t in_b) {
        std::string s = tl::to_utf8(in_c, in_a, in_b);
        int w = 0, h = 0;
        if (!s.empty()) TTF_SizeUTF8(ttf, s.c_str(), &w, &h);
        return static_cast<float>(w);
      };
      lines = tl::break_lines(chars, wrap, measure);
    }
  };
  // A negative leading tightens the lines of a font with a generous line gap; on a font
  // whose lines are already tight it would lay one line's strokes on the next, so the step
  // never falls below the glyphs' own height and a small gap.
  auto line_step = [&]() {
    const float step = line_h + leading_;
    return leading_ < 0 ? std::max(step, std::min(line_h, size * MIN_LINE_STEP)) : step;
  };
  auto total_height = [&]() { return lines.empty() ? 0.0f : (lines.size() - 1) * line_step() + line_h; };
  auto fits = [&]() {
    if (bh > 0 && total_height() > bh - 2 * pad) return false;
    if (bw > 0)
      for (auto& l : lines)
        if (l.width > bw - 2 * pad) return false;
    return true;
  };
  lay(size);
  if (auto_scale_)
    while (size > 4 && !fits()) {
      size -= 1;
      lay(size);
    }
  c.used_size = size;

  float max_w = 0;
  for (auto& l : lines) max_w = std::max(max_w, l.width);
  float content_w = bw > 0 ? bw : max_w + 2 * pad;
  float content_h = bh > 0 ? bh : total_height() + 2 * pad;
  float th = total_height();
  float y0 = pad;
  if (valign_ == v_align::center) y0 = (content_h - th) / 2;
  if (valign_ == v_align::bottom) y0 = content_h - pad - th;
  auto line_x = [&](const tl::line& in_l) {
    if (halign_ == h_align::center) return (content_w - in_l.width) / 2;
    if (halign_ == h_align::right) return content_w - pad - in_l.width;
    return pad;
  };
  float l_min = content_w, t_min = y0, r_max = 0;
  for (auto& l : lines) {
    l_min = std::min(l_min, line_x(l));
    r_max = std::max(r_max, line_x(l) + l.width);
  }
  c.text_bounds = lines.empty() ? rectangle{} : rectangle{l_min, t_min, std::max(0.0f, r_max - l_min), th};
  if (lines.empty()) return;

  if (bmp) {
    float k = size / bmp->size();
    float y = y0;
    for (auto& l : lines) {
      float x = line_x(l);
      for (auto& seg : l.segments) {
        auto seg_chars = tl::decode_utf8(seg.text);
        float gx = x + seg.x;
        for (std::size_t i = 0; i < seg_chars.size(); ++i) {
          const auto* g = bmp->get_glyph(seg_chars[i]);
          if (!g) continue;
          if (g->tex)
            c.glyphs.push_back({g->tex,
                                {gx + g->x_offset * k, y + g->y_offset * k, g->tex->width() * k, g->tex->height() * k},
                                seg.color});
          gx += g->x_advance * k;
          if (i + 1 < seg_chars.size()) gx += bmp->kerning(seg_chars[i], seg_chars[i + 1]) * k;
        }
      }
      y += line_step();
    }
    return;
  }
  if (!ttf) return;
  c.ttf_path = ttf_path;
  c.lines = std::move(lines);
  for (auto& l : c.lines) c.line_x.push_back(line_x(l));
  c.line_h = line_h;
  c.line_step = line_step();
  c.y0 = y0;
  c.content_w = content_w;
  c.content_h = content_h;
}

void text_field::ensure_raster(float in_scale) {
  cache& c = *cache_;
  if (c.lines.empty()) return;
  const float k = std::clamp(in_scale, 1.0f / 16, 16.0f);
  if (c.raster && std::fabs(c.raster_scale - k) < 0.01f) return;
  // The font opened at the size the text has on screen: its hinting fits the strokes to
  // those pixels. A raster made at another size and scaled by the renderer drops rows of
  // pixels, and with them the thin strokes of small Hangul (무 turns into 부).
  TTF_Font* ttf =
      font_cache::getInstance().get(c.ttf_path, std::max(1, static_cast<int>(std::lround(c.used_size * k))));
  if (!ttf) return;
  TTF_SetFontStyle(ttf, bold_ ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  const int rw = std::clamp(static_cast<int>(std::ceil(c.content_w * k)), 1, MAX_RASTER);
  const int rh = std::clamp(static_cast<int>(std::ceil(c.content_h * k)), 1, MAX_RASTER);
  std::vector<uint32_t> px(static_cast<std::size_t>(rw) * rh, 0);
  const int ow = static_cast<int>(std::lround(outline_width_ * k));
  float y = c.y0;
  for (std::size_t i = 0; i < c.lines.size(); ++i) {
    for (auto& seg : c.lines[i].segments) {
      if (seg.text.empty()) continue;
      // Each run starts on a whole pixel, so every line's baseline lies on a pixel row.
      int sx = static_cast<int>(std::lround((c.line_x[i] + seg.x) * k));
      const int sy = static_cast<int>(std::lround(y * k));
      SDL_Surface* surf = TTF_RenderUTF8_Blended(ttf, seg.text.c_str(), sdl_color(seg.color));
      // A right-aligned line of one run keeps its right edge where it was laid out: at a
      // scale other than 1 the font opened at the screen size may draw it a few pixels
      // wider than measured, which would otherwise be cut by the box's right edge.
      if (surf && halign_ == h_align::right && c.lines[i].segments.size() == 1)
        sx = std::min(sx, static_cast<int>(std::lround((c.line_x[i] + c.lines[i].width) * k)) - surf->w);
      if (ow > 0) {
        TTF_SetFontOutline(ttf, ow);
        SDL_Surface* o = TTF_RenderUTF8_Blended(ttf, seg.text.c_str(), sdl_color(outline_color_));
        TTF_SetFontOutline(ttf, 0);
        composite(px, rw, rh, o, sx - ow, sy - ow);
        if (o) SDL_FreeSurface(o);
      }
      composite(px, rw, rh, surf, sx, sy);
      if (surf) SDL_FreeSurface(surf);
    }
    y += c.line_step;
  }
  TTF_SetFontStyle(ttf, TTF_STYLE_NORMAL);
  c.raster = texture::from_pixels(rw, rh, px);
  c.raster_scale = k;
}

rectangle text_field::get_bounds(const display_object* in_target_space) const {
  float w = box_width_, h = box_height_;
  if (w <= 0 || h <= 0) {
    auto* self = const_cast<text_field*>(this);
    rectangle tb = self->text_bounds();
    if (w <= 0) w = tb.right() + outline_width_;
    if (h <= 0) h = tb.bottom() + outline_width_;
  }
  return get_transformation_matrix(in_target_space).apply_bounds({0, 0, w, h});
}

void text_field::render(render_support& in_support) {
  ensure_layout();
  const matrix2d& m = in_support.matrix();
  // Screen pixels per unit of the box, read vertically: the rows are what small text
  // loses first.
  ensure_raster(std::hypot(m.c, m.d));
  const cache& c = *cache_;
  if (c.raster) {
    const float k = c.raster_scale;
    rectangle dst{0, 0, c.raster->width() / k, c.raster->height() / k};
    // An upright text is moved by less than a pixel so that its raster's pixels fall on
    // the screen's: the renderer then copies them unfiltered and unblurred.
    const bool upright = m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
    if (upright) {
      dst.x = (std::round(m.tx) - m.tx) / m.a;
      dst.y = (std::round(m.ty) - m.ty) / m.d;
    }
    in_support.draw_quad(c.raster.get(), dst, {0, 0, c.raster->width(), c.raster->height()}, 0xFFFFFF);
  }
  for (auto& g : c.glyphs) in_support.draw_quad(g.tex.get(), g.dst, {0, 0, g.tex->width(), g.tex->height()}, g.rgb);
}

void text_field::dispose() {
  if (is_disposed()) return;
  display_object::dispose();
  cache_ = std::make_unique<cache>();
}

}  // namespace vesk::platform
