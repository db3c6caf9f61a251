// Display-tree costs: a logic frame over 10,000 nodes without drawing, and a software
// frame of 2,000 atlas sprites and 100 text fields at 1360x768, also set against the
// same frame drawn straight through batched SDL_RenderGeometry calls and through one
// SDL_RenderCopy a picture.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "platform/display/font_registry.h"
#include "platform/display/image.h"
#include "platform/display/render_support.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"

using namespace vesk::platform;

namespace {

std::vector<uint32_t> atlas_pixels() {
  std::vector<uint32_t> px(512 * 512);
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x)
      px[y * 512 + x] =
          (uint32_t(x / 2) << 24) | (uint32_t(y / 2) << 16) | 0x8000u | (((x + y) % 64 < 48) ? 0xFF : 0x80);
  return px;
}

std::shared_ptr<texture_atlas> make_atlas() {
  auto atlas = texture_atlas::create(texture::from_pixels(512, 512, atlas_pixels()));
  for (int i = 0; i < 64; ++i)
    atlas->add_region("s" + std::to_string(i), {float((i % 8) * 64), float((i / 8) * 64), 64, 64});
  return atlas;
}

void BM_update_and_traverse_10000_nodes(benchmark::State& state) {
  auto atlas = make_atlas();
  auto stage = display_stage::create(1360, 768);
  std::vector<std::shared_ptr<display_object>> nodes;
  for (int c = 0; c < 100; ++c) {
    auto group = sprite::create();
    stage->add_child(group);
    for (int i = 0; i < 99; ++i) {
      auto img = image::create(atlas->get_texture("s" + std::to_string((c + i) % 64)));
      group->add_child(img);
      nodes.push_back(img);
    }
    nodes.push_back(group);
  }
  null_render_support walker;
  float t = 0;
  for (auto _ : state) {
    t += 0.016f;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      auto& n = nodes[i];
      n->set_x(float(i % 1360) + t);
      n->set_rotation(t);
    }
    stage->advance_frame(0.016);
    walker.begin({});
    stage->render(walker);
    walker.end();
    benchmark::DoNotOptimize(walker.vertex_count());
  }
  state.counters["nodes"] = static_cast<double>(nodes.size() + 1);
}
BENCHMARK(BM_update_and_traverse_10000_nodes)->Unit(benchmark::kMillisecond);

constexpr int kSprites = 2000, kTexts = 100;
point sprite_at(int in_i) { return {float((in_i * 37) % 1300), float((in_i * 53) % 700)}; }
point text_at(int in_i) { return {float((in_i % 6) * 220), float((in_i / 6) * 45)}; }
std::string text_of(int in_i) { return "전투력 " + std::to_string(in_i * 1234); }

std::shared_ptr<display_stage> make_frame_stage(const std::shared_ptr<texture_atlas>& in_atlas) {
  auto stage = display_stage::create(1360, 768);
  for (int i = 0; i < kSprites; ++i) {
    auto img = image::create(in_atlas->get_texture("s" + std::to_string(i % 64)));
    img->set_position(sprite_at(i).x, sprite_at(i).y);
    stage->add_child(img);
  }
  for (int i = 0; i < kTexts; ++i) {
    auto tf = text_field::create(200, 30, text_of(i), "notosans", 18, 0xFFFFFF);
    tf->set_position(text_at(i).x, text_at(i).y);
    stage->add_child(tf);
  }
  return stage;
}

// The software renderer both frame benches draw on; without one the bench is skipped.
bool init_headless(display_renderer& in_renderer, benchmark::State& state) {
  display_renderer::config cfg;
  cfg.headless = true;
  if (in_renderer.init(cfg)) return true;
  state.SkipWithError("no software renderer");
  return false;
}

void BM_headless_frame_2000_sprites_100_texts(benchmark::State& state) {
  display_renderer renderer;
  if (!init_headless(renderer, state)) return;
  auto atlas = make_atlas();
  auto stage = make_frame_stage(atlas);
  renderer.render(*stage);  // first frame rasterises the texts and uploads the textures
  for (auto _ : state) renderer.render(*stage);
}
BENCHMARK(BM_headless_frame_2000_sprites_100_texts)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same frame drawn by hand on a software renderer of its own from textures in its
// native format (ARGB8888), in the tree's order: either one SDL_RenderGeometry call for
// all sprites (one atlas) and one per text picture, which the software renderer fills
// triangle by triangle, or one SDL_RenderCopy per sprite and per text picture, which it
// blits as rectangles: the floor for the tree's upright sprites.
struct raw_frame {
  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* atlas = nullptr;
  std::vector<SDL_Texture*> texts;
  std::vector<SDL_Vertex> sprite_vertices, text_vertices;
  std::vector<int> sprite_indices;
  std::vector<SDL_Rect> sprite_src, sprite_dst, text_dst;

  static void quad(std::vector<SDL_Vertex>& out, float in_x, float in_y, float in_w, float in_h, float in_u0,
                   float in_v0, float in_u1, float in_v1) {
    const SDL_Color white{255, 255, 255, 255};
    out.push_back({{in_x, in_y}, white, {in_u0, in_v0}});
    out.push_back({{in_x + in_w, in_y}, white, {in_u1, in_v0}});
    out.push_back({{in_x, in_y + in_h}, white, {in_u0, in_v1}});
    out.push_back({{in_x + in_w, in_y + in_h}, white, {in_u1, in_v1}});
  }

  bool init(const std::vector<uint32_t>& in_atlas_px) {
    target = SDL_CreateRGBSurfaceWithFormat(0, 1360, 768, 32, SDL_PIXELFORMAT_ARGB8888);
    if (target) renderer = SDL_CreateSoftwareRenderer(target);
    if (!renderer) return false;
    SDL_Surface* a = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(in_atlas_px.data()), 512, 512, 32,
                                                        512 * 4, SDL_PIXELFORMAT_RGBA8888);
    // Textures in the target's own format: the fast path of the software renderer.
    SDL_Surface* native = a ? SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    atlas = native ? SDL_CreateTextureFromSurface(renderer, native) : nullptr;
    if (native) SDL_FreeSurface(native);
    if (a) SDL_FreeSurface(a);
    if (!atlas) return false;
    SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
    for (int i = 0; i < kSprites; ++i) {
      int s = i % 64;
      float u = (s % 8) / 8.0f, v = (s / 8) / 8.0f;
      int base = static_cast<int>(sprite_vertices.size());
      quad(sprite_vertices, sprite_at(i).x, sprite_at(i).y, 64, 64, u, v, u + 0.125f, v + 0.125f);
      for (int k : {0, 1, 2, 1, 3, 2}) sprite_indices.push_back(base + k);
      sprite_src.push_back({(s % 8) * 64, (s / 8) * 64, 64, 64});
      sprite_dst.push_back({int(sprite_at(i).x), int(sprite_at(i).y), 64, 64});
    }
    if (!TTF_WasInit()) TTF_Init();
    TTF_Font* font = TTF_OpenFont(font_registry::getInstance().resolve_outline_font("notosans").c_str(), 18);
    if (!font) return false;
    for (int i = 0; i < kTexts; ++i) {
      SDL_Surface* blended = TTF_RenderUTF8_Blended(font, text_of(i).c_str(), SDL_Color{255, 255, 255, 255});
      SDL_Surface* s = blended ? SDL_ConvertSurfaceFormat(blended, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
      if (blended) SDL_FreeSurface(blended);
      if (!s) continue;
      texts.push_back(SDL_CreateTextureFromSurface(renderer, s));
      SDL_SetTextureBlendMode(texts.back(), SDL_BLENDMODE_BLEND);
      quad(text_vertices, text_at(i).x, text_at(i).y + (30 - s->h) / 2.0f, float(s->w), float(s->h), 0, 0, 1, 1);
      text_dst.push_back({int(text_at(i).x), int(text_at(i).y) + (30 - s->h) / 2, s->w, s->h});
      SDL_FreeSurface(s);
    }
    TTF_CloseFont(font);
    return true;
  }
  void clear() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  void draw() {
    clear();
    SDL_RenderGeometry(renderer, atlas, sprite_vertices.data(), static_cast<int>(sprite_vertices.size()),
                       sprite_indices.data(), static_cast<int>(sprite_indices.size()));
    static const int idx[6] = {0, 1, 2, 1, 3, 2};
    for (std::size_t i = 0; i < texts.size(); ++i)
      SDL_RenderGeometry(renderer, texts[i], &text_vertices[i * 4], 4, idx, 6);
    SDL_RenderPresent(renderer);
  }
  void copy() {
    clear();
    for (std::size_t i = 0; i < sprite_dst.size(); ++i) SDL_RenderCopy(renderer, atlas, &sprite_src[i], &sprite_dst[i]);
    for (std::size_t i = 0; i < texts.size(); ++i) SDL_RenderCopy(renderer, texts[i], nullptr, &text_dst[i]);
    SDL_RenderPresent(renderer);
  }
  ~raw_frame() {
    for (auto* t : texts) SDL_DestroyTexture(t);
    if (atlas) SDL_DestroyTexture(atlas);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (target) SDL_FreeSurface(target);
  }
};

// The tree and a raw SDL frame (in_draw) in one run, frame after frame, so that the
// machine's load weighs on both alike. Counters: tree_ms and <in_name>_ms a frame, and
// tree_over_<in_name>.
void tree_against(benchmark::State& state, void (raw_frame::*in_draw)(), const std::string& in_name) {
  display_renderer renderer;
  if (!init_headless(renderer, state)) return;
  auto atlas = make_atlas();
  auto stage = make_frame_stage(atlas);
  const auto px = atlas_pixels();
  raw_frame raw;
  if (!raw.init(px)) {
    state.SkipWithError("raw SDL frame could not be set up");
    return;
  }
  renderer.render(*stage);
  (raw.*in_draw)();
  using clock = std::chrono::steady_clock;
  double tree = 0, direct = 0;
  for (auto _ : state) {
    auto t0 = clock::now();
    renderer.render(*stage);
    auto t1 = clock::now();
    (raw.*in_draw)();
    auto t2 = clock::now();
    tree += std::chrono::duration<double, std::milli>(t1 - t0).count();
    direct += std::chrono::duration<double, std::milli>(t2 - t1).count();
  }
  double n = static_cast<double>(state.iterations());
  state.counters["tree_ms"] = tree / n;
  state.counters[in_name + "_ms"] = direct / n;
  state.counters["tree_over_" + in_name] = direct > 0 ? tree / direct : 0;
}
// Against one SDL_RenderGeometry call for all sprites: a reference, not a floor (the
// software renderer fills triangles far slower than the tree's blits).
void BM_headless_frame_tree_against_raw_sdl(benchmark::State& state) { tree_against(state, &raw_frame::draw, "raw"); }
BENCHMARK(BM_headless_frame_tree_against_raw_sdl)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// Against one SDL_RenderCopy a picture, the floor for upright sprites (goal: tree_over_copy
// 1.3 or less).
void BM_headless_frame_tree_against_sdl_copy(benchmark::State& state) { tree_against(state, &raw_frame::copy, "copy"); }
BENCHMARK(BM_headless_frame_tree_against_sdl_copy)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same 2,000 sprites and 100 texts in a window, drawn by SDL's software renderer and by
// its OpenGL one (vsync off). Process CPU time counts the rasteriser's own threads, so
// under a software OpenGL (an X server without a GPU, such as Xvfb) this shows which of
// the two costs less. Skipped without a display.
void window_frame(benchmark::State& state, const char* in_driver) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display");
    return;
  }
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, in_driver);
  display_renderer renderer;
  display_renderer::config cfg;
  cfg.headless = false;
  cfg.vsync = false;
  const bool ok = renderer.init(cfg);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
  if (!ok) {
    state.SkipWithError("no window renderer");
    return;
  }
  auto atlas = make_atlas();
  auto stage = make_frame_stage(atlas);
  renderer.render(*stage);
  for (auto _ : state) renderer.render(*stage);
  renderer.shutdown();
}
void BM_window_frame_software(benchmark::State& state) { window_frame(state, "software"); }
void BM_window_frame_opengl(benchmark::State& state) { window_frame(state, "opengl"); }
BENCHMARK(BM_window_frame_software)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_window_frame_opengl)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
