#pragma once
// Internal to the display library: the decoded pixels behind a root texture and the
// renderer-side copies made from them. Only .cpp files of the display library include
// this header (it names SDL types).
#include <cstdint>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace vesk::platform {

class texture_data {
 public:
  // Takes ownership of a surface in SDL_PIXELFORMAT_RGBA8888.
  explicit texture_data(SDL_Surface* in_surface);
  ~texture_data();
  texture_data(const texture_data&) = delete;
  texture_data& operator=(const texture_data&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  bool freed() const { return surface_ == nullptr; }
  void free_pixels();
  SDL_Surface* surface() const { return surface_; }
  // 0xRRGGBBAA, 0 outside or when freed.
  uint32_t pixel(int in_x, int in_y) const;

  // The renderer's copy of one variant (0 normal, 1 grey, 2 silhouette), made on first use.
  SDL_Texture* gpu_texture(SDL_Renderer* in_renderer, uint64_t in_renderer_id, int in_variant);

  // Renderers report their end so textures stop using their copies.
  static void renderer_destroyed(uint64_t in_renderer_id);

 private:
  SDL_Surface* variant_surface(int in_variant);
  struct gpu_entry {
    uint64_t renderer_id;
    SDL_Renderer* renderer;
    SDL_Texture* tex[3];
  };
  SDL_Surface* surface_ = nullptr;
  SDL_Surface* variants_[3] = {nullptr, nullptr, nullptr};
  int width_ = 0;
  int height_ = 0;
  std::vector<gpu_entry> gpu_;
};

}  // namespace vesk::platform
