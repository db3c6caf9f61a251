#include "platform/display/placeholder.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "platform/core/trace.h"
#include "platform/display/font_cache.h"
#include "platform/display/font_registry.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"

namespace vesk::platform {

namespace {
std::set<std::pair<std::string, std::string>>& reported() {
  static std::set<std::pair<std::string, std::string>> s;
  return s;
}

std::map<std::tuple<std::string, int, int>, std::weak_ptr<texture>>& made() {
  static std::map<std::tuple<std::string, int, int>, std::weak_ptr<texture>> m;
  return m;
}

// A light colour that follows the label (FNV-1a hash to a hue).
uint32_t colour_of(const std::string& in_label) {
  uint32_t h = 2166136261u;
  for (unsigned char c : in_label) h = (h ^ c) * 16777619u;
  float hue = (h % 360) / 60.0f;
  float x = 1 - std::abs(std::fmod(hue, 2.0f) - 1);
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0: r = 1; g = x; break;
    case 1: r = x; g = 1; break;
    case 2: g = 1; b = x; break;
    case 3: g = x; b = 1; break;
    case 4: r = x; b = 1; break;
    default: r = 1; b = x; break;
  }
  auto ch = [](float v) { return static_cast<uint32_t>(110 + v * 130); };
  return (ch(r) << 24) | (ch(g) << 16) | (ch(b) << 8) | 0xFF;
}

void draw_label(std::vector<uint32_t>& io_px, int in_w, int in_h, const std::string& in_label) {
  int size = std::clamp(in_h / 4, 6, 14);
  std::string path = font_registry::getInstance().resolve_outline_font("");
  TTF_Font* font = font_cache::getInstance().get(path, size);
  if (!font || in_label.empty()) return;
  SDL_Surface* txt = TTF_RenderUTF8_Blended_Wrapped(font, in_label.c_str(), SDL_Color{0, 0, 0, 255},
                                                    static_cast<uint32_t>(std::max(1, in_w - 4)));
  if (!txt) return;
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(txt, SDL_PIXELFORMAT_RGBA8888, 0);
  SDL_FreeSurface(txt);
  if (!conv) return;
  int ox = std::max(2, (in_w - conv->w) / 2), oy = std::max(2, (in_h - conv->h) / 2);
  for (int y = 0; y < conv->h && oy + y < in_h - 2; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch);
    for (int x = 0; x < conv->w && ox + x < in_w - 2; ++x) {
      uint32_t a = row[x] & 0xFF;
      if (a < 128) continue;
      io_px[(oy + y) * in_w + ox + x] = 0x202020FF;
    }
  }
  SDL_FreeSurface(conv);
}
}  // namespace

void placeholder::report_missing(const std::string& in_kind, const std::string& in_name) {
  if (reported().insert({in_kind, in_name}).second) trace("asset", "missing " + in_kind + ": " + in_name);
}

int placeholder::reported_count() { return static_cast<int>(reported().size()); }

void placeholder::clear() {
  reported().clear();
  made().clear();
}

std::shared_ptr<texture> placeholder::make_texture(const std::string& in_label, int in_width, int in_height) {
  int w = std::clamp(in_width, 1, 2048), h = std::clamp(in_height, 1, 2048);
  auto key = std::make_tuple(in_label, w, h);
  if (auto t = made()[key].lock()) return t;
  uint32_t fill = colour_of(in_label);
  uint32_t edge = ((fill >> 1) & 0x7F7F7F00u) | 0xFF;
  std::vector<uint32_t> px(static_cast<std::size_t>(w) * h, fill);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (x < 2 || y < 2 || x >= w - 2 || y >= h - 2) px[y * w + x] = edge;
  if (w >= 16 && h >= 10) draw_label(px, w, h, in_label);
  auto t = texture::from_pixels(w, h, px);
  if (!t) return nullptr;
  t->set_name(in_label);
  t->set_placeholder(true);
  made()[key] = t;
  return t;
}

std::shared_ptr<texture_atlas> placeholder::make_atlas([[maybe_unused]] const std::string& in_name) {
  auto a = texture_atlas::create(nullptr);
  a->set_placeholder(true);
  return a;
}

}  // namespace vesk::platform
