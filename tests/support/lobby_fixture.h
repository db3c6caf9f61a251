#pragma once
// Set-up of the lobby tests: fake clock, the save loaded into a store of this test, a
// 1360 x 768 display with the layers and the stage registry (lobby 1, main dungeon 20,
// infinity dungeon 21), the installed services and a frame pump. lobby() shows stage 1
// and runs frames until its after-show sequence has run.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/image/image_manager.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "logic/enums.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/story_service.h"
#include "platform/core/clock.h"
#include "platform/core/event_dispatcher.h"
#include "platform/core/storage.h"
#include "platform/display/asset_store.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "platform/display/placeholder.h"
#include "service_installer.h"
#include "sound/sound_enum.h"
#include "stages/dungeon_bolteron/stage_dungeon_bolteron.h"
#include "stages/dungeon_expedition/stage_dungeon_expedition.h"
#include "stages/dungeon_infinity/stage_dungeon_infinity.h"
#include "stages/dungeon_pvp/stage_dungeon_pvp.h"
#include "stages/dungeon_story/stage_dungeon_story.h"
#include "stages/dungeon_time_attack/stage_dungeon_time_attack.h"
#include "stages/world/brain.h"
#include "stages/world/stage_world.h"
#include "support/game_boot.h"
#include "support/harness.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"

namespace lobby_test {

namespace vp = vesk::platform;
using vesk::common_lib::stage::stage_manager;
using vesk::stages::world::stage_world;

constexpr double FRAME_MS = 1000.0 / 60.0;

inline std::string screens_dir() { return std::string(VESK_BINARY_DIR "/screens/"); }

// Counts the hub events of the given names as they are sent.
struct event_log {
  std::vector<std::string> names;
  std::vector<vp::listener_handle> handles;
  void watch(vp::event_dispatcher& in_sender, const std::vector<std::string>& in_names) {
    for (const auto& n : in_names)
      handles.push_back(vp::listen(in_sender, n, [this, n](const vp::common_event&) { names.push_back(n); }));
  }
  int count(const std::string& in_name) const {
    int c = 0;
    for (const auto& n : names) c += n == in_name;
    return c;
  }
};

class lobby_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    db_path_ = std::filesystem::path(VESK_BINARY_DIR) / "test-lobby" /
               (std::string(info->test_suite_name()) + "_" + info->name() + ".db");
    clock_ = vesk::test::boot_process(db_path_);
    vesk::sound::sound_enum::BGM_OUTGAME_INDEX = -1;
    ASSERT_TRUE(clock_);
    display_ = vesk::test::boot_display();
    vesk::test::boot_stages([](unsigned in_id) -> std::shared_ptr<vesk::common_lib::stage::stage_abstract> {
      if (in_id == 1) return stage_world::create();
      if (in_id == 20) return vesk::stages::dungeon_story::stage_dungeon_story::create();
      if (in_id == 21) return vesk::stages::dungeon_infinity::stage_dungeon_infinity::create();
      // Stages the lobby is come back to from (the ones a test needs).
      if (in_id == 28) return vesk::stages::dungeon_expedition::stage_dungeon_expedition::create();
      if (in_id == 31) return vesk::stages::dungeon_bolteron::stage_dungeon_bolteron::create();
      if (in_id == 33) return vesk::stages::dungeon_time_attack::stage_dungeon_time_attack::create();
      if (in_id == 34) return vesk::stages::dungeon_pvp::stage_dungeon_pvp::create();
      return nullptr;
    });
    vesk::test::start_clocks();
    // The player has seen the lobby's story scenes and had the first pet draw, which would
    // otherwise start as the tests' progress opens them (the trial intro starts only from
    // the crystal); a test of the start chain clears the set.
    auto& done = vesk::tutorial::tutorial_data_manager::getInstance();
    using e = vesk::tutorial::tutorial_enum;
    for (int id : {e::TYPE_INTRO_REMEMBRANCE, e::TYPE_INTRO, e::TYPE_PET_TAKE_1, e::TYPE_DRAGON_STONE,
                   e::TYPE_DRAGON_CLEAR, e::TYPE_TRIAL, e::TYPE_TRIAL_CLEAR})
      done.push_data(id, true);
    // The intro comic before the first battle has been watched too.
    (void)vesk::logic::services::stories().push_data(1, false);
  }

  void TearDown() override { vesk::test::shut_down(display_); }

  static std::shared_ptr<stage_world> world() {
    return std::dynamic_pointer_cast<stage_world>(stage_manager::getInstance().get_stage(1));
  }
  static int state() {
    auto w = world();
    return w && w->brain() ? w->brain()->current_state_type() : -1;
  }
  static unsigned current_stage() { return stage_manager::getInstance().current_stage_id(); }

  void frame(double in_ms = FRAME_MS) { vesk::test::frame(display_.get(), in_ms); }
  bool frames_until(const std::function<bool()>& in_done, double in_max_ms) {
    return vesk::test::frames_until(display_.get(), in_done, in_max_ms, FRAME_MS);
  }
  void run_ms(double in_ms) {
    for (double t = 0; t < in_ms; t += FRAME_MS) frame();
  }

  // Shows the lobby and lets it build and settle (its after-show sequence runs 10 ms in).
  void lobby() {
    ASSERT_TRUE(stage_manager::getInstance().change_stage(1));
    ASSERT_TRUE(frames_until([] { return state() == 0; }, 5000)) << "lobby state " << state();
    run_ms(100);
  }

  // Records of a dungeon: current stage and best stage ever.
  static void set_dungeon(int in_id, int in_current, int in_best) {
    auto item = vesk::contents::dungeon::logic::dungeon_info_manager::getInstance().get_item(in_id);
    ASSERT_NE(item, nullptr) << in_id;
    item->reset_stage(in_current, in_best, in_best);
  }

  bool save_screen(const std::string& in_name) {
    std::filesystem::create_directories(screens_dir());
    return vp::render_stage_to_png(*display_, screens_dir() + in_name);
  }

  std::shared_ptr<vp::fake_clock> clock_;
  std::shared_ptr<vp::display_stage> display_;
  std::filesystem::path db_path_;
};

}  // namespace lobby_test
