#pragma once
// Set-up of the battle HUD tests: the unit fixture's fresh process (fake clock, hub,
// stage registry, texts), a 1360 x 768 display stage, the "ingame" atlas (a placeholder
// without art), recorders of the popups, notices and tutorial steps the HUD asks for,
// and taps by pointer on the stage.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/image/image_manager.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "sound/sound_manager.h"
#include "support/fake_services.h"
#include "support/harness.h"
#include "support/hub_fixture.h"

namespace hud_test {

inline std::string screens_dir() { return std::string(VESK_BINARY_DIR "/screens/"); }

class hud_fixture : public battle_units_test::unit_hub_fixture {
 public:
  void SetUp() override {
    unit_hub_fixture::SetUp();
    using namespace vesk;
    auto& images = common_lib::image::image_manager::getInstance();
    images.init_common();
    images.init_game();
    for (int i = 0; i < 50 && !images.get_atlas(common_lib::image::image_manager::TEXTURE_ATLAS_INGAME); ++i) run(10);
    for (int i = 0; i < 50 && !images.get_atlas(common_lib::image::image_manager::TEXTURE_ATLAS_COMMON); ++i) run(10);
    ASSERT_TRUE(images.get_atlas(common_lib::image::image_manager::TEXTURE_ATLAS_INGAME));
    auto& popups = test::fake<test::fake_popup>();
    popups.on_show = [this](int in_kind, const nlohmann::json&) {
      popups_.push_back(in_kind);
      return true;
    };
    popups.on_show_notice = [this](const std::string& in_text) {
      notices_.push_back(in_text);
      return true;
    };
    auto& tuto = test::fake<test::fake_tutorial>();
    tuto.on_is_playing = [this](int in_type) { return in_type == tutorial_ || (in_type == 0 && tutorial_ > 0); };
    tuto.on_next_step = [this](double, std::any) {
      steps_.push_back(tutorial_);
      return true;
    };
    root_ = platform::display_stage::create(1360, 768);
    test::start_clocks();
  }
  void TearDown() override {
    root_.reset();
    vesk::platform::display_object::collect_disposed();
    unit_hub_fixture::TearDown();
  }

  // A press and release by pointer at the centre of in_obj on the stage.
  void tap(const vesk::platform::display_object& in_obj) {
    press(in_obj);
    release(in_obj);
  }
  void press(const vesk::platform::display_object& in_obj) {
    const auto p = centre(in_obj);
    root_->on_pointer_down(0, p.x, p.y);
  }
  void release(const vesk::platform::display_object& in_obj) {
    const auto p = centre(in_obj);
    root_->on_pointer_up(0, p.x, p.y);
  }
  static vesk::platform::point centre(const vesk::platform::display_object& in_obj) {
    const auto r = in_obj.get_bounds(nullptr);
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // Frames of in_ms each, as the application runs them (clock, timers, frame time,
  // enter_frame).
  void frames(int in_count, double in_ms) {
    for (int i = 0; i < in_count; ++i) vesk::test::frame(root_.get(), in_ms);
  }
  bool save_png(const std::string& in_name) {
    std::filesystem::create_directories(screens_dir());
    return vesk::platform::render_stage_to_png(*root_, screens_dir() + in_name);
  }

  std::shared_ptr<vesk::platform::display_stage> root_;
  std::vector<int> popups_;
  std::vector<std::string> notices_;
  std::vector<int> steps_;
  int tutorial_ = -1;
};

}  // namespace hud_test
