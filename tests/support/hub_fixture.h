#pragma once
// Set-up shared by the brain, side and unit-service tests: a fake clock, a fresh hub
// and event loop, the 1360-wide logical screen, the text table, the real services of the unit kinds,
// a stage registry of empty stages (so a test can pick the current stage id), and a
// recorder of hub events.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/event/common_event.h"
#include "common_lib/stage/stage_abstract.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/enums.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "obj/unit/unit_manager.h"
#include "platform/core/clock.h"
#include "platform/display/display_object.h"
#include "support/harness.h"
#include "tutorial/tutorial_data_manager.h"
#include "ui/popups/popups_installer.h"

namespace battle_units_test {

class unit_hub_fixture : public ::testing::Test {
 public:
  class empty_stage : public vesk::common_lib::stage::stage_abstract {
   protected:
    void init() override { complete_load(); }
  };

  void SetUp() override {
    using namespace vesk;
    hub_.clear();
    stages_built_ = false;
    clock_ = platform::install_fake_clock();
    test::reset_all();
    test::start_clocks();
    platform::seed_random(7);
    vesk::test::install_unit_providers();
    ui::popups::popups_installer::install();  // the notices the unit records open
    obj::unit::unit_manager::getInstance().reset_db_names();
    logic::enums::WIDTH = 1360;
    logic::game::game_etc_manager::getInstance().set_sky_pos_y_min(200);
    logic::game::game_etc_manager::getInstance().set_ground_pos_y_min(400);
    logic::lang::lang_manager::getInstance().set_lang(0);
  }

  void TearDown() override {
    using namespace vesk;
    hub_handles_.clear();
    test::reset_all();
    platform::set_clock(nullptr);
  }

  // Makes in_id the current stage (a registry of empty stages is built on first use).
  void set_stage(unsigned in_id) {
    auto& m = vesk::common_lib::stage::stage_manager::getInstance();
    if (!stages_built_) {
      m.set_stage_factory([](unsigned) { return vesk::platform::make_node<empty_stage>(); });
      m.build_stages();
      stages_built_ = true;
    }
    m.change_stage(in_id);
  }

  // Application frames without a display: the timers due now, then frames of at most
  // in_step_ms until in_ms have passed.
  void run(double in_ms, double in_step_ms = 1) {
    vesk::test::frame(nullptr, 0);
    vesk::test::run_for(nullptr, in_ms, in_step_ms);
  }

  // Records every send of a hub event from now on: the payload's data and the time.
  struct hub_send {
    std::any data;
    double at_ms;
  };
  void listen_hub(const std::string& in_name) {
    auto& hub = vesk::logic::game::game_manager::getInstance();
    hub_handles_.push_back(
        vesk::platform::listen(hub, in_name, [this, in_name](const vesk::platform::common_event& in_e) {
          std::any data;
          if (const auto* rec = in_e.get<vesk::common_lib::event::event_record>()) data = rec->data;
          hub_[in_name].push_back({data, clock_->now_ms()});
        }));
  }
  const std::vector<hub_send>& sends(const std::string& in_name) { return hub_[in_name]; }

  std::shared_ptr<vesk::platform::fake_clock> clock_;
  bool stages_built_ = false;
  std::vector<vesk::platform::listener_handle> hub_handles_;
  std::map<std::string, std::vector<hub_send>> hub_;
};

}  // namespace battle_units_test
