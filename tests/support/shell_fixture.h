/*
 * Gives each shell test reset singletons, a fake clock and a searchable record of the lines traced
 * while it runs. Set-up installs the clock, resets, then attaches the trace sink; tear-down
 * detaches the sink, resets, then removes the clock. Both resets therefore run on the fake clock,
 * and neither adds to the record. A derived fixture that overrides either step must call this
 * one's too.
 */
#pragma once
// Resets every singleton the shell touches, with a fake clock installed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"
#include "common_lib/font/font_manager.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_manager.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "contents/offline_mode/logic/offline_mode_manager.h"
#include "loading/loading_manager.h"
#include "logic/ad/ad_cooltime_info_manager.h"
#include "logic/enums.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/user_data.h"
#include "platform/core/clock.h"
#include "platform/core/device.h"
#include "platform/core/event_loop.h"
#include "platform/core/trace.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/display_object.h"
#include "platform/display/skeleton/skeleton_world_clock.h"
#include "sound/sound_manager.h"
#include "stages/login/boot_services.h"
#include "support/fake_services.h"
#include "support/harness.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/popup/gpu/popup_manager.h"
#include "update/data_update.h"

namespace shell_test {

inline void reset_shell() { vesk::test::reset_all(); }

class shell_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_ = vesk::platform::install_fake_clock();
    reset_shell();
    vesk::logic::enums::set_screen_metrics(1360, 768, 768, 60);
    // The sink captures this fixture by raw pointer, so it must not outlive the test.
    vesk::platform::set_trace_sink([this](const std::string& in_line) { traces_.push_back(in_line); });
  }
  void TearDown() override {
    // Detached first: lines traced by the reset below are not recorded, and no later one reaches a
    // destroyed fixture.
    vesk::platform::set_trace_sink(nullptr);
    reset_shell();
    vesk::platform::set_clock(nullptr);
  }
  // Case-sensitive substring search, so "load" also matches "preload"; an empty in_part matches
  // once anything was traced.
  bool traced(const std::string& in_part) const {
    for (const auto& l : traces_)
      if (l.find(in_part) != std::string::npos) return true;
    return false;
  }

  std::shared_ptr<vesk::platform::fake_clock> clock_;
  // In traced order, kept for the whole test; an earlier step's line still satisfies traced()
  // later unless the test clears this.
  std::vector<std::string> traces_;
};

}  // namespace shell_test
