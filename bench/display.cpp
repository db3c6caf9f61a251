// Display-tree costs: a logic frame over 10,000 nodes without drawing, and a software
// frame of 2,000 atlas sprites and 100 text fields at 1360x768.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "platform/display/image.h"
#include "platform/display/render_support.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"

using namespace vesk::platform;

namespace {

std::shared_ptr<texture_atlas> make_atlas() {
  std::vector<uint32_t> px(512 * 512);
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x)
      px[y * 512 + x] = (uint32_t(x / 2) << 24) | (uint32_t(y / 2) << 16) | 0x8000u | (((x + y) % 64 < 48) ? 0xFF : 0x80);
  auto atlas = texture_atlas::create(texture::from_pixels(512, 512, px));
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

void BM_headless_frame_2000_sprites_100_texts(benchmark::State& state) {
  display_renderer renderer;
  display_renderer::config cfg;
  cfg.headless = true;
  if (!renderer.init(cfg)) {
    state.SkipWithError("no software renderer");
    return;
  }
  auto atlas = make_atlas();
  auto stage = display_stage::create(1360, 768);
  for (int i = 0; i < 2000; ++i) {
    auto img = image::create(atlas->get_texture("s" + std::to_string(i % 64)));
    img->set_position(float((i * 37) % 1300), float((i * 53) % 700));
    stage->add_child(img);
  }
  for (int i = 0; i < 100; ++i) {
    auto tf = text_field::create(200, 30, "전투력 " + std::to_string(i * 1234), "notosans", 18, 0xFFFFFF);
    tf->set_position(float((i % 6) * 220), float((i / 6) * 45));
    stage->add_child(tf);
  }
  renderer.render(*stage);  // first frame rasterises the texts and uploads the textures
  for (auto _ : state) renderer.render(*stage);
}
BENCHMARK(BM_headless_frame_2000_sprites_100_texts)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
