#include "platform/display/texture_data.h"

#include <SDL.h>

#include <algorithm>
#include <set>

namespace vesk::platform {

namespace {
// The first format with alpha the renderer lists (its preferred one), else RGBA8888.
uint32_t native_format(SDL_Renderer* in_renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(in_renderer, &info) == 0)
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
      if (SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i]) && !SDL_ISPIXELFORMAT_FOURCC(info.texture_formats[i]))
        return info.texture_formats[i];
  return SDL_PIXELFORMAT_RGBA8888;
}

std::set<uint64_t>& dead_renderers() {
  // Never destroyed: pictures held by other process-wide objects (the placeholder sheet,
  // caches) are freed during exit and still look it up.
  static auto* ids = new std::set<uint64_t>();
  return *ids;
}
}  // namespace

texture_data::texture_data(SDL_Surface* in_surface) : surface_(in_surface) {
  if (surface_) {
    width_ = surface_->w;
    height_ = surface_->h;
  }
}

texture_data::~texture_data() { free_pixels(); }

void texture_data::free_pixels() {
  for (auto& e : gpu_) {
    // A renderer that is gone already took its textures with it.
    if (dead_renderers().count(e.renderer_id)) continue;
    for (SDL_Texture* t : e.tex)
      if (t) SDL_DestroyTexture(t);
  }
  gpu_.clear();
  for (auto*& v : variants_) {
    if (v && v != surface_) SDL_FreeSurface(v);
    v = nullptr;
  }
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
}

uint32_t texture_data::pixel(int in_x, int in_y) const {
  if (!surface_ || in_x < 0 || in_y < 0 || in_x >= width_ || in_y >= height_) return 0;
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + in_y * surface_->pitch;
  return reinterpret_cast<const uint32_t*>(row)[in_x];
}

SDL_Surface* texture_data::variant_surface(int in_variant) {
  if (!surface_) return nullptr;
  if (in_variant == 0) return surface_;
  if (variants_[in_variant]) return variants_[in_variant];
  SDL_Surface* v = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA8888);
  if (!v) return nullptr;
  for (int y = 0; y < height_; ++y) {
    const auto* src =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch);
    auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(v->pixels) + y * v->pitch);
    for (int x = 0; x < width_; ++x) {
      uint32_t p = src[x];
      uint32_t a = p & 0xFF;
      if (in_variant == 2) {
        dst[x] = 0xFFFFFF00u | a;
      } else {
        float l = 0.299f * ((p >> 24) & 0xFF) + 0.587f * ((p >> 16) & 0xFF) + 0.114f * ((p >> 8) & 0xFF);
        uint32_t g = static_cast<uint32_t>(std::min(255.0f, l + 0.5f));
        dst[x] = (g << 24) | (g << 16) | (g << 8) | a;
      }
    }
  }
  variants_[in_variant] = v;
  return v;
}

SDL_Texture* texture_data::gpu_texture(SDL_Renderer* in_renderer, uint64_t in_renderer_id, int in_variant) {
  if (!surface_ || in_variant < 0 || in_variant > 2) return nullptr;
  auto it = std::find_if(gpu_.begin(), gpu_.end(), [&](const gpu_entry& e) { return e.renderer_id == in_renderer_id; });
  if (it == gpu_.end()) {
    gpu_.push_back(gpu_entry{in_renderer_id, in_renderer, {nullptr, nullptr, nullptr}});
    it = gpu_.end() - 1;
  }
  if (!it->tex[in_variant]) {
    SDL_Surface* s = variant_surface(in_variant);
    if (!s) return nullptr;
    // The copy is made in the renderer's own format, converted here once: the software
    // renderer blends other formats onto its surface through a generic blitter about ten
    // times slower. The pixels kept here stay 0xRRGGBBAA for pixel().
    const uint32_t native = native_format(in_renderer);
    SDL_Surface* conv = native != s->format->format ? SDL_ConvertSurfaceFormat(s, native, 0) : nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(in_renderer, conv ? conv : s);
    if (conv) SDL_FreeSurface(conv);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    it->tex[in_variant] = t;
  }
  return it->tex[in_variant];
}

void texture_data::renderer_destroyed(uint64_t in_renderer_id) { dead_renderers().insert(in_renderer_id); }

}  // namespace vesk::platform
