#pragma once
// Set-up of the battle scenery tests: fake clock, a 1360 x 768 display stage, a content
// folder of this process under the build folder (empty unless a test writes art into
// it), the installed services, and a pump of timers, animation clocks and frames.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "conf.h"
#include "logic/enums.h"
#include "platform/core/clock.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "platform/display/quad.h"
#include "service_installer.h"
#include "support/harness.h"

namespace scenery_test {

namespace fs = std::filesystem;

inline std::string screens_dir() { return std::string(VESK_BINARY_DIR "/screens/"); }
inline std::string content_dir() {
  return std::string(VESK_BINARY_DIR "/scenery_content_") + std::to_string(::getpid()) + "/";
}

class ingame_scene_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_ = vesk::platform::install_fake_clock();
    vesk::test::reset_all();
    vesk::platform::seed_random(11);
    vesk::logic::enums::WIDTH = 1360;
    vesk::logic::enums::HEIGHT = 768;
    vesk::conf::select_mode(vesk::conf::MODE_RELEASE);
    vesk::conf::set_cdnurl(content_dir());
    vesk::service_installer::install();
    stage_ = vesk::platform::display_stage::create(1360, 768);
    vesk::test::start_clocks();
  }
  void TearDown() override {
    vesk::test::reset_all();
    stage_.reset();
    vesk::platform::display_object::collect_disposed();
    fs::remove_all(content_dir());
  }

  void pump(double in_ms, double in_step_ms = 10) { vesk::test::run_for(stage_.get(), in_ms, in_step_ms); }

  // An atlas file (description and picture) under the content folder: one region per
  // name, each in_width wide and in_height high, side by side, in colours of their own.
  static void write_atlas(const std::string& in_folder, const std::string& in_file,
                          const std::vector<std::string>& in_names, int in_width, int in_height) {
    const std::string dir = content_dir() + "images/" + in_folder;
    fs::create_directories(dir);
    auto root = vesk::platform::display_object_container::create();
    std::string xml = "<TextureAtlas imagePath=\"" + in_file + ".png\">";
    for (std::size_t i = 0; i < in_names.size(); ++i) {
      const int x = static_cast<int>(i) * in_width;
      auto q = vesk::platform::quad::create(static_cast<float>(in_width), static_cast<float>(in_height),
                                            0x406080 + static_cast<uint32_t>(i) * 0x203010);
      q->set_x(static_cast<float>(x));
      root->add_child(q);
      xml += "<SubTexture name=\"" + in_names[i] + "\" x=\"" + std::to_string(x) + "\" y=\"0\" width=\"" +
             std::to_string(in_width) + "\" height=\"" + std::to_string(in_height) + "\"/>";
    }
    xml += "</TextureAtlas>";
    ASSERT_TRUE(vesk::platform::capture_png(*root, dir + in_file + ".png"));
    std::ofstream(dir + in_file + ".xml", std::ios::binary) << xml;
  }

  bool save_stage(const std::string& in_name) {
    fs::create_directories(screens_dir());
    return vesk::platform::render_stage_to_png(*stage_, screens_dir() + in_name);
  }

  std::shared_ptr<vesk::platform::fake_clock> clock_;
  std::shared_ptr<vesk::platform::display_stage> stage_;
};

}  // namespace scenery_test
