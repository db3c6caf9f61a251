#include "platform/display/display_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/trace.h"
#include "platform/display/display_stage.h"
#include "platform/display/render_support.h"
#include "platform/display/texture_data.h"
#include "platform/display/x11_window_title.h"

namespace vesk::platform {

namespace {
uint64_t next_renderer_id() {
  static uint64_t id = 0;
  return ++id;
}

SDL_BlendMode sdl_blend(blend_mode in_mode) {
  switch (in_mode) {
    case blend_mode::none:
      return SDL_BLENDMODE_NONE;
    case blend_mode::add:
      return SDL_BLENDMODE_ADD;
    case blend_mode::normal:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

// The draw mode of a rectangle fill: an opaque fill in the normal blend writes its colour
// as it is, so the software renderer can store it without blending each pixel.
SDL_BlendMode fill_blend(blend_mode in_mode, Uint8 in_alpha) {
  return in_mode == blend_mode::normal && in_alpha == 255 ? SDL_BLENDMODE_NONE : sdl_blend(in_mode);
}

Uint8 to_byte(float in_v) {
  if (!(in_v > 0)) return 0;
  if (in_v >= 1) return 255;
  return static_cast<Uint8>(in_v * 255 + 0.5f);
}

// The name of the CPU rasteriser behind an OpenGL renderer (llvmpipe, softpipe, ...),
// empty for a GPU or another kind of renderer. Its context is current after creation.
std::string cpu_opengl(SDL_Renderer* in_renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(in_renderer, &info) != 0 || std::string_view(info.name).rfind("opengl", 0) != 0) return {};
  using get_string_fn = const unsigned char* (*)(unsigned);
  auto get_string = reinterpret_cast<get_string_fn>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned GL_RENDERER_NAME = 0x1F01;
  const unsigned char* name = get_string ? get_string(GL_RENDERER_NAME) : nullptr;
  if (!name) return {};
  const std::string text(reinterpret_cast<const char*>(name));
  for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (text.find(cpu) != std::string::npos) return text;
  return {};
}

// False when the machine shows no graphics device an OpenGL driver could use, so that
// OpenGL could only run on the CPU: then it is not even started (its CPU rasteriser
// alone costs some 70 MB). Other systems are asked through OpenGL itself.
bool gpu_device_present() {
#ifdef __linux__
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return std::filesystem::exists("/dev/nvidiactl", ec);
#else
  return true;
#endif
}

// Turns screen-space triangles into SDL_RenderGeometry calls, batching runs that share
// texture, variant, blend mode and filtering.
class sdl_render_support final : public render_support {
 public:
  sdl_render_support(SDL_Renderer* in_renderer, uint64_t in_id) : renderer_(in_renderer), id_(in_id) {
    SDL_RendererInfo info;
    // The software rasteriser blits rectangles far faster than it fills triangles.
    blit_rects_ = SDL_GetRendererInfo(in_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    float sx = 0, sy = 0;
    SDL_RenderGetScale(in_renderer, &sx, &sy);
    // Fills make the pixels of the triangles and stretched copies they stand for only while
    // a stage pixel is a target pixel.
    fill_rects_ = blit_rects_ && sx == 1 && sy == 1;
    SDL_RenderGetViewport(in_renderer, &target_);
  }
  ~sdl_render_support() override { flush(); }

  void flush() {
    if (indices_.empty()) return;
    SDL_Texture* t = nullptr;
    if (data_) {
      t = const_cast<texture_data*>(data_)->gpu_texture(renderer_, id_, variant_);
      if (!t) {
        clear_batch();
        return;
      }
      SDL_SetTextureBlendMode(t, sdl_blend(mode_));
      SDL_SetTextureScaleMode(t, smoothing_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, sdl_blend(mode_));
    }
    SDL_RenderGeometry(renderer_, t, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    clear_batch();
  }

 protected:
  void submit(const texture_data* in_data, texture_variant in_variant, const render_vertex* in_vertices, int in_count,
              const int* in_indices, int in_index_count, blend_mode in_mode, bool in_smoothing) override {
    int variant = static_cast<int>(in_variant);
    if (blit_rects_ &&
        try_blit(in_data, variant, in_vertices, in_count, in_indices, in_index_count, in_mode, in_smoothing))
      return;
    if (fill_rects_ && try_fill_rows(in_data, variant, in_vertices, in_count, in_indices, in_index_count, in_mode))
      return;
    if (!indices_.empty() && (in_data != data_ || variant != variant_ || in_mode != mode_ ||
                              in_smoothing != smoothing_ || vertices_.size() > 60000))
      flush();
    data_ = in_data;
    variant_ = variant;
    mode_ = in_mode;
    smoothing_ = in_smoothing;
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < in_count; ++i) {
      const render_vertex& v = in_vertices[i];
      vertices_.push_back(SDL_Vertex{SDL_FPoint{v.x, v.y},
                                     SDL_Color{to_byte(v.r), to_byte(v.g), to_byte(v.b), to_byte(v.a)},
                                     SDL_FPoint{v.u, v.v}});
    }
    for (int i = 0; i < in_index_count; ++i) {
      int idx = in_indices[i];
      if (idx < 0 || idx >= in_count) continue;
      indices_.push_back(base + idx);
    }
  }

  void apply_clip(const std::optional<rectangle>& in_clip) override {
    flush();
    clipped_ = in_clip.has_value();
    if (!in_clip) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      return;
    }
    SDL_Rect r{static_cast<int>(std::floor(in_clip->x)), static_cast<int>(std::floor(in_clip->y)),
               static_cast<int>(std::ceil(in_clip->right())) - static_cast<int>(std::floor(in_clip->x)),
               static_cast<int>(std::ceil(in_clip->bottom())) - static_cast<int>(std::floor(in_clip->y))};
    if (r.w <= 0 || r.h <= 0) r = SDL_Rect{-10, -10, 1, 1};  // nothing visible
    SDL_RenderSetClipRect(renderer_, &r);
  }

 private:
  // An upright, unmirrored quad of one colour whose texture rectangle falls on whole
  // pixels is drawn as a rectangle copy; anything else stays a triangle pair.
  bool try_blit(const texture_data* in_data, int in_variant, const render_vertex* v, int in_count, const int* in_idx,
                int in_index_count, blend_mode in_mode, bool in_smoothing) {
    if (in_count != 4 || in_index_count != 6) return false;
    static const int quad_idx[6] = {0, 1, 2, 1, 3, 2};
    for (int i = 0; i < 6; ++i)
      if (in_idx[i] != quad_idx[i]) return false;
    if (v[0].y != v[1].y || v[2].y != v[3].y || v[0].x != v[2].x || v[1].x != v[3].x) return false;
    if (!(v[1].x > v[0].x) || !(v[2].y > v[0].y)) return false;
    for (int i = 1; i < 4; ++i)
      if (v[i].r != v[0].r || v[i].g != v[0].g || v[i].b != v[0].b || v[i].a != v[0].a) return false;
    SDL_FRect dst{v[0].x, v[0].y, v[1].x - v[0].x, v[2].y - v[0].y};
    if (!in_data) {
      flush();
      SDL_SetRenderDrawBlendMode(renderer_, fill_blend(in_mode, to_byte(v[0].a)));
      SDL_SetRenderDrawColor(renderer_, to_byte(v[0].r), to_byte(v[0].g), to_byte(v[0].b), to_byte(v[0].a));
      SDL_RenderFillRectF(renderer_, &dst);
      return true;
    }
    float w = static_cast<float>(in_data->width()), h = static_cast<float>(in_data->height());
    float sx = v[0].u * w, sy = v[0].v * h, sx1 = v[1].u * w, sy1 = v[2].v * h;
    auto whole = [](float in_f) { return std::fabs(in_f - std::round(in_f)) < 1e-3f; };
    if (!whole(sx) || !whole(sy) || !whole(sx1) || !whole(sy1) || v[1].v != v[0].v || v[2].u != v[0].u) return false;
    if (!(sx1 > sx) || !(sy1 > sy)) return false;
    SDL_Rect src{static_cast<int>(std::round(sx)), static_cast<int>(std::round(sy)),
                 static_cast<int>(std::round(sx1 - sx)), static_cast<int>(std::round(sy1 - sy))};
    if (in_variant == 0 && try_fill_stretched(*in_data, src, dst, v[0], in_mode)) return true;
    SDL_Texture* t = const_cast<texture_data*>(in_data)->gpu_texture(renderer_, id_, in_variant);
    if (!t) return true;
    flush();
    SDL_SetTextureBlendMode(t, sdl_blend(in_mode));
    SDL_SetTextureScaleMode(t, in_smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureColorMod(t, to_byte(v[0].r), to_byte(v[0].g), to_byte(v[0].b));
    SDL_SetTextureAlphaMod(t, to_byte(v[0].a));
    SDL_RenderCopyF(renderer_, t, &src, &dst);
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    return true;
  }

  // A small picture of one colour stretched over a large area (a veil that dims or fades
  // the screen): the software renderer scales and tints it pixel by pixel on a slow path.
  // A rectangle of the tinted colour makes the same pixels when the area lies on whole
  // pixels inside the target or covers all of it, no clip is set (SDL trims scaled copies
  // at other edges its own way) and the copy is tinted or the colour opaque (an untinted
  // translucent copy takes a blitter that rounds otherwise).
  bool try_fill_stretched(const texture_data& in_data, const SDL_Rect& in_src, const SDL_FRect& in_dst,
                          const render_vertex& in_v, blend_mode in_mode) {
    constexpr int MAX_TEXELS = 64 * 64;
    const float area = in_dst.w * in_dst.h, texels = static_cast<float>(in_src.w) * in_src.h;
    if (!fill_rects_ || clipped_ || in_data.freed() || texels > MAX_TEXELS || area < 4 * texels) return false;
    const bool covers =
        in_dst.x <= 0 && in_dst.y <= 0 && in_dst.x + in_dst.w >= target_.w && in_dst.y + in_dst.h >= target_.h;
    if (!covers) {
      for (float c : {in_dst.x, in_dst.y, in_dst.w, in_dst.h})
        if (c != std::floor(c)) return false;
      if (in_dst.x < 0 || in_dst.y < 0 || in_dst.x + in_dst.w > target_.w || in_dst.y + in_dst.h > target_.h)
        return false;
    }
    const uint32_t c = in_data.pixel(in_src.x, in_src.y);
    for (int y = in_src.y; y < in_src.y + in_src.h; ++y)
      for (int x = in_src.x; x < in_src.x + in_src.w; ++x)
        if (in_data.pixel(x, y) != c) return false;
    const SDL_Color tint = byte_colour(in_v);
    const bool tinted = tint.r < 255 || tint.g < 255 || tint.b < 255 || tint.a < 255;
    if (!tinted && (c & 0xFF) != 255) return false;
    auto mod = [](uint32_t in_c, Uint8 in_m) { return static_cast<Uint8>((in_c & 0xFF) * in_m / 255); };
    flush();
    SDL_SetRenderDrawBlendMode(renderer_, fill_blend(in_mode, mod(c, tint.a)));
    SDL_SetRenderDrawColor(renderer_, mod(c >> 24, tint.r), mod(c >> 16, tint.g), mod(c >> 8, tint.b), mod(c, tint.a));
    const SDL_Rect r = covers ? SDL_Rect{0, 0, target_.w, target_.h}
                              : SDL_Rect{static_cast<int>(in_dst.x), static_cast<int>(in_dst.y),
                                         static_cast<int>(in_dst.w), static_cast<int>(in_dst.h)};
    SDL_RenderFillRect(renderer_, &r);
    return true;
  }

  // An upright quad that samples one opaque white texel (how stand-ins paint flat and
  // graded areas), one colour along its top and one along its bottom. The software
  // rasteriser cuts the corners to whole pixels (toward zero) and gives every row of such
  // a quad one colour, interpolated at the row's centre and truncated, but works it out
  // pixel by pixel on its slowest path; filled as rows of rectangles it makes the same
  // pixels (in every blend mode, on targets with and without alpha) far faster. A
  // one-colour quad split down the diagonal is left to SDL, which fills it as a rectangle
  // of its own rounding.
  bool try_fill_rows(const texture_data* in_data, int in_variant, const render_vertex* v, int in_count,
                     const int* in_idx, int in_index_count, blend_mode in_mode) {
    if (!in_data || in_variant != 0 || in_count != 4 || in_index_count != 6) return false;
    static const int split_down[6] = {0, 1, 2, 0, 2, 3};  // top left, top right, bottom right, bottom left
    static const int split_up[6] = {0, 1, 2, 1, 3, 2};    // top left, top right, bottom left, bottom right
    const bool down = std::equal(in_idx, in_idx + 6, split_down);
    if (!down && !std::equal(in_idx, in_idx + 6, split_up)) return false;
    const render_vertex& tl = v[0];
    const render_vertex& tr = v[1];
    const render_vertex& br = v[down ? 2 : 3];
    const render_vertex& bl = v[down ? 3 : 2];
    if (tl.y != tr.y || bl.y != br.y || tl.x != bl.x || tr.x != br.x) return false;
    constexpr float LIMIT = 1 << 20;
    for (float c : {tl.x, tl.y, br.x, br.y})
      if (!(std::fabs(c) < LIMIT)) return false;
    if (!(br.x > tl.x) || !(br.y > tl.y)) return false;
    for (int i = 1; i < 4; ++i)
      if (v[i].u != v[0].u || v[i].v != v[0].v) return false;
    const SDL_Color top = byte_colour(tl), bottom = byte_colour(bl);
    if (!same(top, byte_colour(tr)) || !same(bottom, byte_colour(br))) return false;
    if (same(top, bottom) && down) return false;
    // The texel SDL samples, and its neighbours in case the coordinate rounds the other way.
    const int tx = static_cast<int>(v[0].u * in_data->width()), ty = static_cast<int>(v[0].v * in_data->height());
    for (int y = ty - 1; y <= ty + 1; ++y)
      for (int x = tx - 1; x <= tx + 1; ++x)
        if (x < 0 || y < 0 || x >= in_data->width() || y >= in_data->height() || in_data->pixel(x, y) != 0xFFFFFFFFu)
          return false;
    const int x0 = static_cast<int>(tl.x), y0 = static_cast<int>(tl.y);
    const int w = static_cast<int>(br.x) - x0, h = static_cast<int>(br.y) - y0;
    if (w <= 0 || h <= 0) return true;  // no whole pixel: the triangles are flat and draw nothing
    flush();
    // Row y's colour at its centre, in the rasteriser's half-pixel steps.
    auto row = [&](int in_y) {
      const int64_t h2 = 2 * static_cast<int64_t>(h), d2 = 2 * static_cast<int64_t>(in_y) + 1;
      auto mix = [&](Uint8 in_t, Uint8 in_b) { return static_cast<Uint8>(((h2 - d2) * in_t + d2 * in_b) / h2); };
      return SDL_Color{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)};
    };
    for (int y = 0; y < h;) {
      const SDL_Color c = row(y);
      int end = y + 1;
      while (end < h && same(row(end), c)) ++end;
      SDL_SetRenderDrawBlendMode(renderer_, fill_blend(in_mode, c.a));
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      const SDL_Rect r{x0, y0 + y, w, end - y};
      SDL_RenderFillRect(renderer_, &r);
      y = end;
    }
    return true;
  }
  static SDL_Color byte_colour(const render_vertex& in_v) {
    return {to_byte(in_v.r), to_byte(in_v.g), to_byte(in_v.b), to_byte(in_v.a)};
  }
  static bool same(const SDL_Color& in_a, const SDL_Color& in_b) {
    return in_a.r == in_b.r && in_a.g == in_b.g && in_a.b == in_b.b && in_a.a == in_b.a;
  }

  void clear_batch() {
    vertices_.clear();
    indices_.clear();
  }
  SDL_Renderer* renderer_;
  uint64_t id_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  const texture_data* data_ = nullptr;
  int variant_ = 0;
  blend_mode mode_ = blend_mode::normal;
  bool smoothing_ = true;
  bool blit_rects_ = false;
  bool fill_rects_ = false;
  bool clipped_ = false;
  SDL_Rect target_{0, 0, 0, 0};
};

// Draws in_node (with its local transform on top of in_base) through in_renderer.
void draw_tree(SDL_Renderer* in_renderer, uint64_t in_id, display_object& in_node, const matrix2d& in_base) {
  sdl_render_support support(in_renderer, in_id);
  support.begin(in_base);
  if (support.push_node(in_node)) {
    in_node.render(support);
    support.pop_node();
  }
  support.flush();
  support.end();
}

void clear_to(SDL_Renderer* in_renderer, uint32_t in_rgb, Uint8 in_alpha) {
  SDL_SetRenderDrawBlendMode(in_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(in_renderer, (in_rgb >> 16) & 0xFF, (in_rgb >> 8) & 0xFF, in_rgb & 0xFF, in_alpha);
  SDL_RenderClear(in_renderer);
}

// A throwaway software renderer on a new surface.
struct offscreen {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  uint64_t id = 0;
  offscreen(int in_w, int in_h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, in_w, in_h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    id = next_renderer_id();
  }
  ~offscreen() {
    if (renderer) {
      texture_data::renderer_destroyed(id);
      SDL_DestroyRenderer(renderer);
    }
    if (surface) SDL_FreeSurface(surface);
  }
  offscreen(const offscreen&) = delete;
  offscreen& operator=(const offscreen&) = delete;
};

bool save_png(SDL_Surface* in_surface, const std::string& in_path) {
  std::error_code ec;
  auto parent = std::filesystem::path(in_path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (IMG_SavePNG(in_surface, in_path.c_str()) != 0) {
    trace("display", "cannot write " + in_path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

// The area capture_png draws: the stage's size, or the node's bounds in its parent's space.
rectangle capture_area(display_object& in_node) {
  if (auto* st = dynamic_cast<display_stage*>(&in_node)) return {0, 0, st->stage_width(), st->stage_height()};
  rectangle b = in_node.get_bounds(in_node.parent());
  float l = std::floor(b.x), t = std::floor(b.y);
  return {l, t, std::ceil(b.right()) - l, std::ceil(b.bottom()) - t};
}

bool render_offscreen(display_object& in_node, offscreen& out, rectangle& out_area) {
  out_area = capture_area(in_node);
  auto* st = dynamic_cast<display_stage*>(&in_node);
  matrix2d base;
  base.tx = -out_area.x;
  base.ty = -out_area.y;
  if (st) {
    clear_to(out.renderer, st->color(), 255);
  } else {
    clear_to(out.renderer, 0, 0);
  }
  draw_tree(out.renderer, out.id, in_node, base);
  SDL_RenderPresent(out.renderer);
  return true;
}
}  // namespace

struct display_renderer::impl {
  config cfg;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // headless target
  uint64_t id = 0;
  bool video_started = false;
  bool vsync = false;
  std::weak_ptr<display_object> last_stage;
};

display_renderer::display_renderer() = default;

display_renderer::~display_renderer() { shutdown(); }

bool display_renderer::init(const config& in_config) {
  shutdown();
  no_display_ = false;
  impl_ = std::make_unique<impl>();
  impl_->cfg = in_config;
  impl_->id = next_renderer_id();
  int w = std::max(1, in_config.width), h = std::max(1, in_config.height);
  if (in_config.headless) {
    // The dummy driver lets the event pump run without a display.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
      if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        trace("display", std::string("video start failed: ") + SDL_GetError());
      } else {
        impl_->video_started = true;
      }
    }
    impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (impl_->surface) impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
    if (!impl_->renderer) {
      trace("display", std::string("no software renderer: ") + SDL_GetError());
      shutdown();
      return false;
    }
    return true;
  }
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      trace_warning("display", std::string("video start failed: ") + SDL_GetError());
      no_display_ = true;
      shutdown();
      return false;
    }
    impl_->video_started = true;
  }
  // With no X11 or Wayland display SDL falls back to a driver that draws nowhere: the game
  // would run unseen. Only a driver the user named through SDL_VIDEODRIVER is taken so.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* named = std::getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(named && *named)) {
    trace_warning("display", "no display to open a window on (video driver " + std::string(driver) + ")");
    no_display_ = true;
    shutdown();
    return false;
  }
  impl_->window = SDL_CreateWindow(in_config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl_->window) {
    trace("display", std::string("no window: ") + SDL_GetError());
    shutdown();
    return false;
  }
  trace("display", "window \"" + in_config.title + "\" " + std::to_string(w) + "x" + std::to_string(h));
  Uint32 flags = SDL_RENDERER_ACCELERATED | (in_config.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  std::string why;
  // Without a GPU, OpenGL is rasterised on the CPU and costs far more than the software
  // renderer, which copies upright sprites as rectangles. A driver the user named
  // (SDL_RENDER_DRIVER) is kept.
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool renderer_named = asked && *asked;
  if (renderer_named && std::string_view(asked) == "software") {
    // Asked for by name: made below, like the fallback.
  } else if (!renderer_named && !gpu_device_present()) {
    why = " (no GPU device)";
  } else {
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, flags);
    const std::string gl = impl_->renderer && !renderer_named ? cpu_opengl(impl_->renderer) : std::string();
    if (!gl.empty()) {
      SDL_DestroyRenderer(impl_->renderer);
      impl_->renderer = nullptr;
      why = " (no GPU: OpenGL runs on " + gl + ")";
    }
  }
  if (!impl_->renderer) {
    // The software renderer's frame goes to the window as it is: left to itself, SDL would
    // upload every frame into an OpenGL texture, on the CPU rasteriser again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!impl_->renderer) {
    trace("display", std::string("no renderer: ") + SDL_GetError());
    shutdown();
    return false;
  }
  // After the renderer: making an OpenGL renderer may build the X11 window again, and SDL
  // then writes its legacy title again.
  (void)write_x11_wm_name(impl_->window, in_config.title);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(impl_->renderer, &info) == 0) {
    // Not a fault, but the one line that tells a slow machine's log how it draws.
    trace_warning("display", std::string("renderer: ") + info.name + why);
    // The software renderer reports vsync on a window but never waits for the display.
    impl_->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) && !(info.flags & SDL_RENDERER_SOFTWARE);
  }
  // The logical screen keeps its aspect inside any window size: SDL adds the bands.
  SDL_RenderSetLogicalSize(impl_->renderer, w, h);
  return true;
}

void display_renderer::shutdown() {
  if (!impl_) return;
  if (impl_->renderer) {
    texture_data::renderer_destroyed(impl_->id);
    SDL_DestroyRenderer(impl_->renderer);
  }
  if (impl_->surface) SDL_FreeSurface(impl_->surface);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  if (impl_->video_started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  impl_.reset();
}

bool display_renderer::initialized() const { return impl_ && impl_->renderer; }
bool display_renderer::headless() const { return impl_ && impl_->cfg.headless; }
bool display_renderer::vsync() const { return impl_ && impl_->vsync; }

void display_renderer::render(display_stage& in_stage) {
  if (!initialized() || stopped_) return;
  clear_to(impl_->renderer, in_stage.color(), 255);
  draw_tree(impl_->renderer, impl_->id, in_stage, {});
  SDL_RenderPresent(impl_->renderer);
  impl_->last_stage = in_stage.weak_from_this();
  ++frames_rendered_;
}

bool display_renderer::write_png(const std::string& in_path) const {
  if (!initialized() || frames_rendered_ == 0) return false;
  if (impl_->surface) return save_png(impl_->surface, in_path);
  // Windowed: draw the same frame again in software at the logical size.
  auto st = std::dynamic_pointer_cast<display_stage>(impl_->last_stage.lock());
  return st && render_stage_to_png(*st, in_path);
}

point display_renderer::window_to_stage(float in_x, float in_y) const {
  if (!impl_ || !impl_->renderer || !impl_->window) return {in_x, in_y};
  float lx = in_x, ly = in_y;
  SDL_RenderWindowToLogical(impl_->renderer, static_cast<int>(in_x), static_cast<int>(in_y), &lx, &ly);
  return {lx, ly};
}

point display_renderer::normalized_to_stage(float in_x, float in_y) const {
  if (!impl_) return {in_x, in_y};
  if (!impl_->window) return {in_x * impl_->cfg.width, in_y * impl_->cfg.height};
  int ww = 0, wh = 0;
  SDL_GetWindowSize(impl_->window, &ww, &wh);
  return window_to_stage(in_x * ww, in_y * wh);
}

bool render_stage_to_png(display_stage& in_stage, const std::string& in_path) { return capture_png(in_stage, in_path); }

bool capture_png(display_object& in_node, const std::string& in_path) {
  rectangle area = capture_area(in_node);
  int w = std::max(1, static_cast<int>(area.width)), h = std::max(1, static_cast<int>(area.height));
  offscreen off(w, h);
  if (!off.renderer) {
    trace("display", std::string("capture failed: ") + SDL_GetError());
    return false;
  }
  render_offscreen(in_node, off, area);
  return save_png(off.surface, in_path);
}

captured_pixels capture_pixels(display_object& in_node) {
  captured_pixels out;
  rectangle area = capture_area(in_node);
  int w = std::max(1, static_cast<int>(area.width)), h = std::max(1, static_cast<int>(area.height));
  offscreen off(w, h);
  if (!off.renderer) return out;
  render_offscreen(in_node, off, area);
  out.width = w;
  out.height = h;
  out.rgba.resize(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(off.surface->pixels) + y * off.surface->pitch);
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];  // ARGB
      out.rgba[static_cast<std::size_t>(y) * w + x] = (p << 8) | (p >> 24);
    }
  }
  return out;
}

}  // namespace vesk::platform
