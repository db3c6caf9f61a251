#pragma once
// Shared set-up of the UI tests: fake clock, a 1360 x 768 stage holding the layer stack,
// a small "common" atlas drawn in code, a content folder under the build folder, and a
// pump that drives timers, both animation clocks and the stage frame together.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "loading/loading_manager.h"
#include "logic/enums.h"
#include "logic/game/game_manager.h"
#include "logic/services/registry.h"
#include "platform/core/clock.h"
#include "platform/core/event_loop.h"
#include "platform/core/trace.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/asset_store.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "platform/display/placeholder.h"
#include "platform/display/quad.h"
#include "platform/display/skeleton/skeleton_world_clock.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"
#include "service_installer.h"
#include "sound/sound_manager.h"
#include "support/harness.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/tween/tween_button_manager.h"

namespace ui_test {

namespace fs = std::filesystem;
using namespace vesk;

inline std::string screens_dir() { return std::string(VESK_BINARY_DIR "/screens/"); }
// One content folder per test process: CTest runs the cases of this binary side by side.
inline std::string content_dir() {
  return std::string(VESK_BINARY_DIR "/ui_test_content_") + std::to_string(::getpid()) + "/";
}

// Writes a PNG of one solid colour (0xRRGGBB) through the software renderer.
inline void write_png(const std::string& in_path, int in_w, int in_h, uint32_t in_rgb) {
  fs::create_directories(fs::path(in_path).parent_path());
  auto q = platform::quad::create(static_cast<float>(in_w), static_cast<float>(in_h), in_rgb);
  ASSERT_TRUE(platform::capture_png(*q, in_path));
}

inline void write_file(const std::string& in_path, const std::string& in_text) {
  fs::create_directories(fs::path(in_path).parent_path());
  std::ofstream(in_path, std::ios::binary) << in_text;
}

inline std::string read_file(const std::string& in_path) {
  std::ifstream f(in_path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Count of pixels that are not fully transparent.
inline int drawn_pixels(platform::display_object& in_node) {
  auto px = platform::capture_pixels(in_node);
  int n = 0;
  for (uint32_t p : px.rgba)
    if ((p & 0xFF) != 0) ++n;
  return n;
}

class ui_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_ = platform::install_fake_clock();
    reset_singletons();
    logic::enums::WIDTH = 1360;
    logic::enums::HEIGHT = 768;
    logic::enums::RESOLUTION_RATIO = logic::enums::RESOLUTION_RATIO_PC = 1;
    conf::clear();
    conf::set_cdnurl(content_dir());
    service_installer::install();
    stage_ = platform::display_stage::create(1360, 768);
    auto layers = common_lib::layer::gpu::layer_manager::instance_ptr();
    layers->init_layer();
    stage_->add_child(layers);
    make_common_atlas();
    test::start_clocks();
  }

  void TearDown() override {
    reset_singletons();
    stage_.reset();
    platform::display_object::collect_disposed();
  }

  void reset_singletons() { test::reset_all(); }

  // A "common" atlas with the regions the widgets ask for, drawn as coloured boxes.
  void make_common_atlas() {
    std::vector<uint32_t> px(256 * 128, 0xFFFFFFFF);
    auto paint = [&](int in_x, int in_y, int in_w, int in_h, uint32_t in_rgba) {
      for (int y = in_y; y < in_y + in_h; ++y)
        for (int x = in_x; x < in_x + in_w; ++x) px[y * 256 + x] = in_rgba;
    };
    paint(0, 0, 200, 34, 0xE8D9B0FF);    // goods/bg
    paint(0, 40, 34, 34, 0xF0C020FF);    // goods/gold
    paint(40, 40, 34, 34, 0x40A0F0FF);   // goods/star_stone
    paint(80, 40, 34, 34, 0x60D060FF);   // goods/rebirth_point
    paint(120, 40, 34, 34, 0xE03050FF);  // goods/ruby
    paint(160, 40, 30, 30, 0x308030FF);  // goods/btn_plus
    paint(0, 80, 30, 30, 0x8040C0FF);    // nine-slice test box
    paint(10, 90, 10, 10, 0xFFFFFFFF);
    auto tex = platform::texture::from_pixels(256, 128, px);
    common_ = platform::texture_atlas::create(tex);
    common_->add_region("goods/bg", {0, 0, 200, 34});
    common_->add_region("goods/gold", {0, 40, 34, 34});
    common_->add_region("goods/star_stone", {40, 40, 34, 34});
    common_->add_region("goods/rebirth_point", {80, 40, 34, 34});
    common_->add_region("goods/ruby", {120, 40, 34, 34});
    common_->add_region("goods/btn_plus", {160, 40, 30, 30});
    common_->add_region("box9", {0, 80, 30, 30});
    // The boot's atlas step puts the shared groups into image_manager's store.
    common_lib::image::image_manager::getInstance().asset_store().add_atlas(
        common_lib::image::image_manager::TEXTURE_ATLAS_COMMON, common_);
  }

  // Advances everything by in_ms in steps of in_step_ms.
  void pump(double in_ms, double in_step_ms = 10) { test::run_for(stage_.get(), in_ms, in_step_ms); }

  // Makes the click sound (effect 0) a sound that is still loading, so that a play asked
  // for is seen as a reserved play; call right before the tap.
  void arm_click_sound() { sound::sound_manager::getInstance().load_effect(0, content_dir() + "sound/click.wav"); }
  bool click_played() const {
    auto item = sound::sound_manager::getInstance().effect_list().get(0);
    return item && (item->is_play_reserved() || item->channel_count() > 0);
  }

  bool save(platform::display_object& in_node, const std::string& in_name) {
    return platform::capture_png(in_node, screens_dir() + in_name);
  }
  bool save_stage(const std::string& in_name) {
    fs::create_directories(screens_dir());
    return platform::render_stage_to_png(*stage_, screens_dir() + in_name);
  }

  std::shared_ptr<platform::fake_clock> clock_;
  std::shared_ptr<platform::display_stage> stage_;
  std::shared_ptr<platform::texture_atlas> common_;
};

}  // namespace ui_test
